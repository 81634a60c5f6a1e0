#pragma once

#include "infrastructure/player/PlayerDetails.hpp"

#include <optional>

namespace reelhaven {

/// The table that a player's presence names: the last of its "locations", if there are any.
inline std::optional<PlayerLocation> currentLocationIn(const engine::Json& presence)
{
    const engine::Json::Array& locations = presence["locations"].items();
    return locations.empty() ? std::nullopt : PlayerLocation::fromObject(locations.back());
}

/// The entries of a push that is keyed by player id, without those that are malformed.
inline engine::Json::Members playersIn(const engine::Json& body)
{
    engine::Json::Members players = body.members();
    std::erase_if(players, [](const engine::Json::Member& player) { return !player.second.isObject(); });
    return players;
}

/// The buddies named by an answer to a request for their names.
struct BuddyNames {
    /// Each buddy's id and name, in the order of the answer. A name that is no text is none, and the buddy keeps the
    /// name that it had, or has none yet.
    std::vector<std::pair<std::string, engine::OptionalText>> named;

    /// Whether every entry of the answer had an id. An entry without one is still some buddy, only no one can tell
    /// which, so a buddy that such an answer leaves out may be that one, and is not taken away for it.
    bool whole = true;

    auto begin() const { return named.begin(); }
    auto end() const { return named.end(); }
};

/// The ids and names in the answer to a request for the buddies' names. An answer without its list of buddies says
/// nothing of who they are, and is none: read as naming nobody, it would take every buddy away, and the asking again
/// that a refusal earns would not count it.
inline std::optional<BuddyNames> buddyNamesIn(const engine::Json& reply)
{
    if (!reply["buddies"].isArray()) {
        return std::nullopt;
    }
    BuddyNames names;
    for (const engine::Json& pair : reply["buddies"].items()) {
        if (const engine::OptionalText id = pair[0].optionalText()) {
            names.named.emplace_back(*id, pair[1].optionalText());
        } else {
            names.whole = false;
        }
    }
    return names;
}

}
