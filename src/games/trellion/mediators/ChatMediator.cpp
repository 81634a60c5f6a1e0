/*
 * Passes chat both ways between the views and the player service, cutting each text to LIMIT, and
 * stores no lines itself.
 */
#include "games/trellion/mediators/ChatMediator.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"

namespace reelhaven {

ChatMediator::ChatMediator(PlayerService& players)
{
    // The listener keeps a reference to the service, which must therefore outlive it.
    listenFor(ChatEvent::SEND_MESSAGE, [&players](engine::Node&, const std::string& text) {
        players.sendChatMessage(engine::utf16Prefix(text, LIMIT));
    });
}

void ChatMediator::wire(engine::Wiring<ChatMediator>& wiring)
{
    wiring.on(&ChatMediator::onChatMessage);
}

void ChatMediator::onChatMessage(const ChatMessage& message)
{
    // A field without text goes out as an empty string, and a 60-unit message keeps at most its
    // first 50.
    broadcast(ChatEvent::NEW_MESSAGE, {.playerId = message.data["playerId"].textOr(""),
                                       .playerName = message.data["nickname"].textOr(""),
                                       .message = engine::utf16Prefix(message.data["message"].textOr(""), LIMIT)});
}

}
