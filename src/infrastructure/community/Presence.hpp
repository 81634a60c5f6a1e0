#pragma once

#include "infrastructure/player/PlayerDetails.hpp"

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

/// The ids and names in the answer to a request for the buddies' names.
inline std::vector<std::pair<std::string, std::string>> buddyNamesIn(const engine::Json& reply)
{
    std::vector<std::pair<std::string, std::string>> names;
    for (const engine::Json& pair : reply["buddies"].items()) {
        if (const engine::OptionalText id = pair[0].optionalText()) {
            names.emplace_back(*id, pair[1].textOr(""));
        }
    }
    return names;
}

}
