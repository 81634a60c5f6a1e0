/*
 * Manages buddies and the requests that lead to them, and tells the clients about both. A request
 * lies in the state of the player who was asked, while a friendship is entered in the buddy lists
 * of both. Commands change these records through request(), befriend() and separate(), which then
 * announce the result to the two players. Connecting, disconnecting and moving send the player's
 * presence to the buddies.
 */
#include "sandbox/server/social/Relationships.hpp"

#include "sandbox/server/Server.hpp"
#include "sandbox/server/accounts/Profiles.hpp"

#include <algorithm>

namespace sandbox {

using engine::Json;

namespace {

/// The ids of those who wait for the player's answer.
constexpr const char* REQUESTS = "buddyRequests";

/// Two of them sit at tables and two do not.
constexpr const char* FIRST_BUDDIES[]{"104", "108", "125", "126"};
constexpr const char* FIRST_REQUEST = "112";

// Looks in the state of the player who was asked, so the order of the arguments matters.
bool hasAsked(const Player& from, const Player& to)
{
    return std::ranges::count(to.state[REQUESTS].items(), Json(from.id)) > 0;
}

// Does not look for duplicates; request() checks with hasAsked() before it comes here.
void addRequest(const std::string& fromId, Player& to)
{
    Json requests = to.state[REQUESTS];
    to.state.set(REQUESTS, requests.push(fromId));
}

// Clears one side only: the other's request to this player and the entry in this player's buddy
// list. Callers run it in both directions to end the whole relation.
void forget(Player& player, const Player& other)
{
    Json::Array requests = player.state[REQUESTS].items();
    std::erase(requests, Json(other.id));
    player.state.set(REQUESTS, requests);
    std::erase(player.buddies, other.id);
}

// Reading one list is enough, because befriend() and separate() change both sides together.
bool areBuddies(const Player& one, const Player& other)
{
    return std::ranges::count(one.buddies, other.id) > 0;
}

// The answer is from the first player's point of view. After A asks B, A sees "INVITATION_SENT"
// and B sees "INVITATION_RECEIVED".
const char* relationshipOf(const Player& player, const Player& other)
{
    if (areBuddies(player, other)) {
        return "FRIEND";
    }
    if (hasAsked(other, player)) {
        return "INVITATION_RECEIVED";
    }
    return hasAsked(player, other) ? "INVITATION_SENT" : "NO_RELATIONSHIP";
}

}

Relationships::Relationships(Server& server)
    : Module(server)
{
    server.addPlayerRoute("POST api/1.0/social/send-command",
                          [this](Player& player, const Request& request) { return runCommand(player, request); });

    Players& players = server.players();
    for (Player& player : players.all()) {
        welcome(player);
    }
    players.created.connect(lifetime(), [this](Player& player) { welcome(player); });
    for (auto* change : {&players.connected, &players.disconnected, &players.moved}) {
        change->connect(lifetime(), [this](const Player& player) { pushPresence(player); });
    }
}

void Relationships::welcome(Player& player)
{
    if (player.house || player.state.has(REQUESTS)) {
        return;
    }
    // This writes the key that the check above looks for, so a player is welcomed once.
    addRequest(FIRST_REQUEST, player);
    for (const char* id : FIRST_BUDDIES) {
        if (Player* buddy = server().players().find(id)) {
            befriend(player, *buddy);
        }
    }
}

Reply Relationships::runCommand(Player& player, const Request& command)
{
    const std::vector<std::string> words = engine::split(engine::trimmed(command.body), "|");
    if (words.front() == "publish") {
        std::vector<std::string> related = player.buddies;
        for (const Json& id : player.state[REQUESTS].items()) {
            related.push_back(id.text());
        }
        pushRelationships(player, related);
        return textReply("OK");
    }

    // Expects a body such as "request|112|ADD_FRIEND". Any other number of words, an unknown id
    // and the player's own id all end in the error reply.
    Player* other = words.size() == 3 && words[0] == "request" ? server().players().find(words[1]) : nullptr;
    if (!other || other == &player) {
        return textReply("Unknown command or player", status::BAD_REQUEST);
    }
    if (words[2] == "ADD_FRIEND") {
        request(player, *other);
    } else if (words[2] == "ACCEPT_FRIEND" && hasAsked(*other, player)) {
        // Accepting or rejecting without a pending request changes nothing and is still answered
        // with OK. Removing needs neither a request nor a friendship, so it also withdraws a
        // request the player has sent.
        befriend(player, *other);
    } else if (words[2] == "REMOVE_FRIEND" || (words[2] == "REJECT_FRIEND" && hasAsked(*other, player))) {
        separate(player, *other);
    }
    return textReply("OK");
}

void Relationships::request(Player& from, Player& to)
{
    // House players accept at once, and two players who ask each other become buddies without a
    // further answer.
    if (to.house || hasAsked(to, from)) {
        befriend(from, to);
    } else if (!areBuddies(from, to) && !hasAsked(from, to)) {
        addRequest(from.id, to);
        announce(from, to);
    }
}

// Forgetting first clears requests in both directions and any old buddy entries, so befriending
// the same two again leaves no duplicates.
void Relationships::befriend(Player& one, Player& other)
{
    forget(one, other);
    forget(other, one);
    one.buddies.push_back(other.id);
    other.buddies.push_back(one.id);
    announce(one, other);
}

void Relationships::separate(Player& one, Player& other)
{
    forget(one, other);
    forget(other, one);
    announce(one, other);
}

// Call it after the records have changed, since each side's message is built from the current
// state.
void Relationships::announce(const Player& one, const Player& other)
{
    pushRelationships(one, {other.id});
    pushRelationships(other, {one.id});
}

void Relationships::pushRelationships(const Player& player, const std::vector<std::string>& otherIds)
{
    Json body = Json::object();
    for (const std::string& id : otherIds) {
        // Ids without a player are left out, so the body can be an empty object.
        if (const Player* other = server().players().find(id)) {
            Json entry = server().module<Profiles>().detailsOf(*other, "name,picture");
            body.set(id,
                     entry.set("relationshipType", relationshipOf(player, *other)).set("status", presenceOf(*other)));
        }
    }
    server().push().toPlayer(player.id, "PLAYER_RELATIONSHIP", body);
}

void Relationships::pushPresence(const Player& player)
{
    const Json body = Json::object({{player.id, presenceOf(player)}});
    for (const std::string& id : player.buddies) {
        server().push().toPlayer(id, "PLAYER_STATUS", body);
    }
}

Json Relationships::presenceOf(const Player& player) const
{
    // A seat is kept for a while after its client has gone, but nobody should be led to it.
    const bool online = server().players().isOnline(player);
    return server().module<Profiles>().detailsOf(player, online ? "name,picture,balance,online,locations"
                                                                : "name,picture,balance,online");
}

}
