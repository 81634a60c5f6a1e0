/*
 * Posts a generic command's line to the game server and handles the outcome. A line that cannot be
 * written and a failed request are both just logged, while a reply that tells of an expired
 * session is reported to the session service and then to the failure handler, if one is set.
 */
#include "infrastructure/game/GenericCommandHandler.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/http/OrvaneGameServer.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/session/SessionService.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("GenericCommandHandler");

// A free function, so that the error callback needs its copy of the message and not the handler
// object.
void logFailure(const GenericCommandMessage& message, const engine::ErrorPtr& error)
{
    LOG.error(fmt::format("Error sending command: {}, error = {}", message.toString(), error->toString()));
}

}

std::string GenericCommandMessage::toString() const
{
    return fmt::format("GenericCommandMessage{{_commandType={},_details={}}}", commandType,
                       engine::Json(details).text());
}

GenericCommandHandler::GenericCommandHandler(OrvaneGameServer& gameServer, SessionService& session)
    : _gameServer(gameServer)
    , _session(session)
{
}

void GenericCommandHandler::wire(engine::Wiring<GenericCommandHandler>& wiring)
{
    wiring.on(&GenericCommandHandler::onCommand);
}

void GenericCommandHandler::setFailureHandler(engine::Lifetime& owner,
                                              std::function<void(const engine::ErrorPtr&)> handler)
{
    _failureHandler = engine::owned<const engine::ErrorPtr&>(owner, std::move(handler));
}

void GenericCommandHandler::onCommand(const GenericCommandMessage& message)
{
    const engine::OptionalText line = commandLineOf(message.details);
    if (!line) {
        // Nothing is posted in this case, and the failure handler is not called.
        logFailure(message, makeError(OrvaneErrorCodes::COMMAND_FAILED, "A field of the command holds a separator"));
        return;
    }
    // The session key is kept from the time of sending, since the session may hold another one
    // when the reply comes. The reply callback uses this object and so is tied to its lifetime;
    // the error callback copies the message, as the reference need not outlast this call.
    _gameServer.sendCommands(message.commandType, *line)
        .then(
            lifetime(), [this, keySent = _session.sessionKey()](const std::string& reply) { onReply(reply, keySent); },
            [message](const engine::ErrorPtr& error) { logFailure(message, error); });
}

void GenericCommandHandler::onReply(const std::string& reply, const engine::OptionalText& keySent) const
{
    LOG.debug("Reply to a generic command: " + reply);
    // The words are looked for anywhere in the reply, and a reply without them needs nothing
    // further.
    if (!engine::contains(reply, "Session Expired")) {
        return;
    }
    _session.reportLost(keySent);
    if (_failureHandler) {
        _failureHandler(makeError(OrvaneErrorCodes::GENERIC_COMMAND_WITHOUT_SESSION,
                                  "Generic command rejected due to lack of session"));
    }
}

}
