/*
 * Gives each table a chat channel and relays what is said there through the push server. No
 * membership is stored: companyOf() works it out from the players' current locations on each use.
 * Players receive their channel with its participants when they connect, when they move and when
 * they ask for it.
 */
#include "sandbox/server/social/Chat.hpp"

#include "sandbox/server/Server.hpp"

namespace sandbox {

using engine::Json;

namespace {

std::string channelOf(const Location& table)
{
    return "table-" + table.tableId;
}

}

Chat::Chat(Server& server)
    : Module(server)
{
    server.addPlayerRoute("POST api/1.0/chat/send-command", std::bind_front(&Chat::runCommand, this));
    for (auto* change : {&server.players().connected, &server.players().moved}) {
        change->connect(lifetime(), [this](const Player& player) { pushChannel(player); });
    }
}

// A message is accepted only for the channel of the sender's own table. At table 12,
// "sendMessage|table-12|hi|there" says "hi|there", since just the prefix is cut off and later bars
// belong to the text.
Reply Chat::runCommand(const Player& player, const Request& request)
{
    if (request.body == "publishChannels") {
        pushChannel(player);
        return textReply("OK");
    }
    if (player.location) {
        if (const std::string start = "sendMessage|" + channelOf(*player.location) + "|";
            request.body.starts_with(start)) {
            say(player, request.body.substr(start.size()));
            return textReply("OK");
        }
    }
    return textReply("Unknown command or channel", status::BAD_REQUEST);
}

void Chat::say(const Player& player, const std::string& text)
{
    // Blank text is dropped silently, and the command is still answered with OK. Other text goes
    // out untrimmed.
    if (!player.location || engine::trimmed(text).empty()) {
        return;
    }
    const Json line = Json::object({{"playerId", player.id},
                                    {"nickname", player.name},
                                    {"channelId", channelOf(*player.location)},
                                    {"message", text}});
    for (const Player* listener : companyOf(player)) {
        server().push().toPlayer(listener->id, "CHAT_MESSAGE", line);
    }
}

void Chat::pushChannel(const Player& player)
{
    if (!player.location) {
        return;
    }
    Json participants = Json::array();
    for (const Player* participant : companyOf(player)) {
        participants.push(Json::object({{"playerId", participant->id}, {"nickname", participant->name}}));
    }
    server().push().toPlayer(player.id, "CHAT_CHANNEL_STATUS",
                             Json::object({{"id", channelOf(*player.location)},
                                           {"type", "table"},
                                           {"locationId", player.location->tableId},
                                           {"canAddParticipant", false},
                                           {"chatParticipants", participants}}));
}

// The result includes the player, and is empty for a player without a location. The pointers lead
// to the server's own players, so use them at once and do not store them.
std::vector<const Player*> Chat::companyOf(const Player& player) const
{
    std::vector<const Player*> company;
    for (const Player& other : server().players().all()) {
        if (player.location && other.location && other.location->tableId == player.location->tableId) {
            company.push_back(&other);
        }
    }
    return company;
}

}
