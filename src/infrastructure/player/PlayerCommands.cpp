/*
 * Builds command lines with fields parted by "|" and sends them to the community or the chat
 * endpoint. Community lines share postCommunityLine, which logs how each one ends. Chat commands
 * instead give the caller a managed promise, settled from the server's answer. Callbacks on server
 * calls are bound to the owner's lifetime.
 */
#include "infrastructure/player/PlayerCommands.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/http/OrvaneGameServer.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::ErrorPtr;

namespace {

constexpr OrvaneLogger LOG("PlayerCommands");
constexpr engine::Milliseconds CHAT_TIMEOUT{5'000};

/// The lines have no escaping, so an id with a separator in it would make another command.
bool fitsOneField(std::string_view id)
{
    return id.find_first_of("|\r\n") == std::string_view::npos;
}

std::string onOneLine(std::string text)
{
    // The pair "\r\n" must be replaced first, so that it becomes one space; starting with "\r"
    // would leave two.
    for (const std::string_view lineBreak : {"\r\n", "\r", "\n"}) {
        text = engine::replaceAll(text, lineBreak, " ");
    }
    return text;
}

}

PlayerCommands::PlayerCommands(engine::Lifetime& owner, OrvaneGameServer& server, ManagedPromiseFactory& promises)
    : _owner(owner)
    , _server(server)
    , _promises(promises)
{
}

engine::Promise<std::string> PlayerCommands::publishPresence(const std::string& gameType)
{
    return postCommunityLine("publish|" + gameType);
}

void PlayerCommands::requestRelationship(const std::string& playerId, std::string_view change)
{
    // The caller gets no promise, so a refused id shows only as a warning in the log.
    if (fitsOneField(playerId)) {
        postCommunityLine(fmt::format("request|{}|{}", playerId, change));
    } else {
        LOG.warn(fmt::format("{} was not sent: the player id contains a separator", change));
    }
}

engine::Promise<> PlayerCommands::publishChannels()
{
    const auto published = _promises.create("playerService#publish-channels", CHAT_TIMEOUT, true);
    const auto onFailure = [published](const ErrorPtr& error) {
        LOG.error("Publish channels failed. Error=", error);
        published.reject(error);
    };
    _server.sendCommands(OrvaneHttpEndpoints::GAME_SERVER_CHAT, "publishChannels")
        .then(
            _owner, [published] { published.resolve(); }, onFailure);
    return published.promise();
}

engine::Promise<> PlayerCommands::sendChatMessage(const std::string& channelId, const std::string& text)
{
    const auto sent = _promises.create("playerService#send-chat-message", CHAT_TIMEOUT, true);
    // The session key is taken now, not when the reply comes, so reportLost is given the key that
    // was current at sending even if the session has been renewed meanwhile.
    const auto onReply = [sent, keySent = Services::sessionService().sessionKey()](const std::string& reply) {
        // An expired session arrives as an ordinary reply, not as a failed call, so the text has
        // to be searched before the message counts as sent.
        if (engine::contains(reply, "Session Expired")) {
            Services::sessionService().reportLost(keySent);
            sent.reject(makeError(OrvaneErrorCodes::GENERIC_COMMAND_WITHOUT_SESSION,
                                  "Generic command rejected due to lack of session"));
        } else {
            sent.resolve();
        }
    };
    // Serves both a failed call and an id refused below, so the caller sees either one as a
    // rejected promise.
    const auto onFailure = [sent, text](const ErrorPtr& error) {
        LOG.error("Sending chat message failed. message=" + text, error);
        sent.reject(error);
    };

    // A bad channel id is refused, while line breaks in the text are only replaced: channel "c1"
    // with "hi\nall" is sent as "sendMessage|c1|hi all".
    if (fitsOneField(channelId)) {
        _server
            .sendCommands(OrvaneHttpEndpoints::GAME_SERVER_CHAT,
                          fmt::format("sendMessage|{}|{}", channelId, onOneLine(text)))
            .then(_owner, onReply, onFailure);
    } else {
        onFailure(std::make_shared<engine::Error>("The chat channel's id contains a separator"));
    }
    return sent.promise();
}

engine::Promise<std::string> PlayerCommands::postCommunityLine(const std::string& line)
{
    // Both callbacks copy the line, since they run after this method has returned.
    return _server.sendCommands(OrvaneHttpEndpoints::GAME_SERVER_COMMUNITY, line)
        .then(_owner, [line](const std::string& reply) { LOG.debug(fmt::format("{} was answered: {}", line, reply)); })
        .fail(_owner, [line](const ErrorPtr& error) { LOG.debug(line + " failed", error); });
}

}
