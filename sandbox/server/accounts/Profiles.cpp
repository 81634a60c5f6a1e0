/*
 * Tells clients about players and lets a player change their own name. The two lookup routes share
 * playersAskedFor, which turns a list of ids into players; the newer one then returns the details
 * asked for, the older one a fixed set. The name rule in isValidName also serves registration in
 * Accounts, while renaming adds a stricter rule of its own.
 */
#include "sandbox/server/accounts/Profiles.hpp"

#include "sandbox/server/Server.hpp"
#include "sandbox/server/players/Level.hpp"

#include <algorithm>
#include <cctype>

namespace sandbox {
namespace {

using engine::Json;

constexpr std::size_t MAX_NAME_LENGTH = 32;

// A list of at most one entry, and an empty one for a player who is nowhere.
Json locationsOf(const Player& player)
{
    if (!player.location) {
        return Json::array();
    }
    return Json::array({Json::object({{"locationId", player.location->tableId},
                                      {"locationName", player.location->name},
                                      {"gameType", "SLOTS"},
                                      {"family", player.location->family}})});
}

// An undefined value, not an empty text, stands for a player without an external id.
Json externalIdOf(const Player& player)
{
    return player.externalId.empty() ? Json() : Json(player.externalId);
}

// Stricter than registration, which stops at isValidName: "Ann Lee" passes, but "Ann_Lee" is
// refused because the underscore counts as punctuation.
Reply rename(Player& player, const Request& request)
{
    const std::string name = request.text("displayName");
    const auto isPunctuation = [](unsigned char letter) { return std::ispunct(letter) != 0; };
    if (!Profiles::isValidName(name) || std::ranges::any_of(name, isPunctuation)) {
        return textReply("That name cannot be used", status::BAD_REQUEST);
    }
    player.name = name;
    return jsonReply();
}

}

Profiles::Profiles(Server& server)
    : Module(server)
{
    server.addPlayerRoute("GET api/1.0/player/balance", [](const Player& player, const Request&) {
        return jsonReply(Json::object({{"balance", player.balance}}));
    });
    server.addPlayerRoute("GET api/1.0/social/players",
                          [this](const Player&, const Request& request) { return details(request); });
    // One handler serves both methods, since Request::text looks in the query first and then in a
    // form body.
    for (const char* route : {"GET social/players", "POST social/players"}) {
        server.addPlayerRoute(route, [this](const Player&, const Request& request) { return legacyDetails(request); });
    }
    server.addPlayerRoute("GET api/1.0/social/buddiesNames",
                          [this](const Player& player, const Request&) { return buddyNames(player); });
    server.addPlayerRoute("POST mobile/playerProfile/displayName", rename);
}

// Adds one key for each word it knows and passes over the rest. The keys can differ from the
// words: "name,level" yields "playerId", "nickname" and "level".
Json Profiles::detailsOf(const Player& player, std::string_view words) const
{
    Json details = Json::object({{"playerId", player.id}});
    for (const std::string& word : engine::split(words, ",")) {
        if (word == "name") {
            details.set("nickname", player.name);
        } else if (word == "picture") {
            // Leads to the route that Pictures answers, which reads the same "playerid" field.
            details.set("pictureUrl", server().url() + "api/1.0/player/picture?playerid=" + player.id);
        } else if (word == "balance") {
            details.set("balanceSnapshot", player.balance);
        } else if (word == "level") {
            details.set("level", Level::of(player.experience).number);
        } else if (word == "number_of_friends") {
            details.set("friends", player.buddies.size());
        } else if (word == "online") {
            details.set("online", server().players().isOnline(player));
        } else if (word == "locations") {
            details.set("locations", locationsOf(player));
        } else if (word == "external_id") {
            details.set("externalId", externalIdOf(player));
        }
    }
    return details;
}

bool Profiles::isValidName(std::string_view name)
{
    // With a signed char, the bytes of non-ASCII UTF-8 letters would be negative and count as
    // control characters; unsigned char prevents that.
    const auto isControl = [](unsigned char letter) { return letter < ' '; };
    // The length counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // takes two of the 32.
    return !engine::trimmed(name).empty() && engine::utf16Length(name) <= MAX_NAME_LENGTH &&
           std::ranges::none_of(name, isControl);
}

// Keeps the order of the ids, repeats a player whose id is repeated, and skips unknown ids, so the
// answer can be shorter than the list. The pointers refer to the server's own players and are
// meant for use within the request.
std::vector<const Player*> Profiles::playersAskedFor(const Request& request) const
{
    std::vector<const Player*> players;
    for (const std::string& id : engine::split(request.text("playerIds"), ",")) {
        if (const Player* player = server().players().find(id)) {
            players.push_back(player);
        }
    }
    return players;
}

Reply Profiles::details(const Request& request) const
{
    const std::string words = request.text("details");
    Json list = Json::array();
    for (const Player* player : playersAskedFor(request)) {
        list.push(detailsOf(*player, words));
    }
    // The list itself is the answer here, whereas legacyDetails wraps its list in a "players"
    // object.
    return jsonReply(list);
}

Reply Profiles::legacyDetails(const Request& request) const
{
    Json list = Json::array();
    for (const Player* player : playersAskedFor(request)) {
        // The keys are not those of detailsOf: "name" instead of "nickname", and "external_id"
        // instead of "externalId".
        list.push(Json::object({{"playerId", player->id},
                                {"name", player->name},
                                {"level", Level::of(player->experience).number},
                                {"provider", player->provider},
                                {"external_id", externalIdOf(*player)}}));
    }
    return jsonReply(Json::object({{"players", list}}));
}

Reply Profiles::buddyNames(const Player& player) const
{
    Json pairs = Json::array();
    for (const std::string& id : player.buddies) {
        // A buddy whose id finds no player is left out, so this list can be shorter than the
        // "friends" count in detailsOf, which counts the ids.
        if (const Player* buddy = server().players().find(id)) {
            pairs.push(Json::array({buddy->id, buddy->name}));
        }
    }
    return jsonReply(Json::object({{"buddies", pairs}}));
}

}
