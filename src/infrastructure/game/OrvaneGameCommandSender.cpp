/*
 * Posts one game command at a time as text and settles the caller's promise from the server's
 * reply. sendCommand first makes the checks that need no server, and its refusals take the same
 * path, through refuse, as the replies that judge turns down. A reply that reports a missing
 * session is passed on to the session service too. Each post also records in the shared status
 * which document increment was current at the time.
 */
#include "infrastructure/game/OrvaneGameCommandSender.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/game/GameCommand.hpp"
#include "infrastructure/game/RpcServiceStatus.hpp"
#include "infrastructure/http/OrvaneGameServer.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

using namespace OrvaneErrorCodes;

constexpr OrvaneLogger LOG("OrvaneGameCommandSender");

void refuse(const engine::Deferred<>& accepted, int code, const char* message)
{
    const engine::ErrorPtr error = makeError(code, message);
    LOG.error(message, error);
    accepted.reject(error);
}

// Success has no text of its own here: a reply that is neither of the two exact texts, even an
// empty one, resolves the promise.
void judge(const engine::Deferred<>& accepted, const std::string& reply, const engine::OptionalText& keySent)
{
    if (reply == "_NO_SESSION") {
        // The loss is known before the caller hears of the refusal, so that the caller can tell it from other failures.
        Services::sessionService().reportLost(keySent);
        refuse(accepted, COMMAND_WITHOUT_SESSION, "Command rejected due to lack of session");
    } else if (reply == "EPIC_FAIL") {
        refuse(accepted, COMMAND_FAILED, "Command failed (reason unknown)");
    } else {
        accepted.resolve();
    }
}

}

OrvaneGameCommandSender::OrvaneGameCommandSender(OrvaneGameServer& gameServer, ManagedPromiseFactory& promises,
                                                 RpcServiceStatus& status)
    : _gameServer(gameServer)
    , _promises(promises)
    , _status(status)
{
}

engine::Promise<> OrvaneGameCommandSender::sendCommand(const GameCommand& command)
{
    const auto accepted = _promises.create("orvaneGameCommandSender#sendCommand");
    // An absent tableId and an empty one are refused alike.
    if (command.tableId.value_or("").empty()) {
        refuse(accepted, COMMAND_WITHOUT_TABLE, "Attempting to send command when not at a table");
        return accepted.promise();
    }
    const engine::OptionalText text = command.text();
    if (!text) {
        refuse(accepted, COMMAND_FAILED, "Command not sent because one of its fields holds a separator");
        return accepted.promise();
    }

    LOG.debug("Sending command: " + *text);
    // The session key is copied as the post goes out and not when the reply comes, so reportLost
    // is told which key this command belonged to.
    _gameServer.sendCommands(OrvaneHttpEndpoints::GAME_SERVER_GAME_COMMAND, *text)
        .then(
            lifetime(),
            [accepted, keySent = Services::sessionService().sessionKey()](const std::string& reply) {
                judge(accepted, reply, keySent);
            },
            [accepted, described = command.toString()](const engine::ErrorPtr& error) {
                // The caller receives the error of the post as it is, without a code from this
                // sender.
                LOG.error(fmt::format("Error sending game command ({}): {}", described, error->toString()));
                accepted.reject(error);
            });
    // This does not wait for the reply, so it holds for refused commands as well, but not for the
    // two that returned above without a post.
    _status.lastChangeIncrement = _status.changeIncrement;
    return accepted.promise();
}

}
