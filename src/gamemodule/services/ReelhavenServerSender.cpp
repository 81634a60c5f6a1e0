#include "gamemodule/services/ReelhavenServerSender.hpp"

#include "gamemodule/services/ReelhavenService.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/controlpanel/BetRangeService.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/table/TableService.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("ReelhavenServerSender");
constexpr int MAX_ATTEMPTS = 4;

}

ReelhavenServerSender::ReelhavenServerSender(GameCommandService& commands, ReelhavenService& decoder,
                                             OrvaneMessageDispatcher& dispatcher)
    : ServerSender(commands)
    , _decoder(decoder)
    , _dispatcher(dispatcher)
{
}

engine::Promise<> ReelhavenServerSender::sendInitialStatusRequest()
{
    return afterTheCaller(ServerSender::sendInitialStatusRequest(), [this, table = Services::tableService().tableId()](
                                                                        const engine::ErrorPtr& error) {
        if (hasLeft(table) || codeOf(error) == OrvaneErrorCodes::COMMAND_WITHOUT_TABLE || givesUpAfter(error)) {
            // The table has been given up on this failure or meanwhile, and the player has been told, or the player is
            // asked to log in again: another try would be refused the same way.
            _failedStatusRequests = 0;
        } else if (mayRetryAfter(_failedStatusRequests)) {
            sendInitialStatusRequest();
        }
    });
}

engine::Promise<> ReelhavenServerSender::sendJoin(JoinMode joinMode, int seatPosition)
{
    _decoder.cacheJoinMode(joinMode);
    return afterTheCaller(sendGameCommand(GameCommandMessage({"Join"})),
                          [=, this, table = Services::tableService().tableId()](const engine::ErrorPtr& error) {
                              if (!hasLeft(table) && !givesUpAfter(error) && mayRetryAfter(_failedJoins)) {
                                  sendJoin(joinMode, seatPosition);
                              }
                          });
}

engine::Promise<> ReelhavenServerSender::afterTheCaller(const engine::Promise<>& attempt,
                                                        std::function<void(const engine::ErrorPtr&)> onFailure)
{
    // The caller may give the table up on the very failure that the sender would try again, so it hears of the failure
    // first, and the sender's handler sees what the caller made of it. Both run at the moment of the failure.
    const engine::Deferred<> heard;
    heard.mirror(lifetime(), attempt);
    attempt.fail(lifetime(), std::move(onFailure));
    return heard.promise();
}

engine::Promise<> ReelhavenServerSender::placeBet(const CommandWords&)
{
    const std::uint32_t betPerLine = BetRangeService::getInstance().getCurrentBetPerLine();
    return sendGameCommand(GameCommandMessage({"Bet", betPerLine, BetRangeService::LINES_PLAYED}))
        .then(lifetime(), [] { BetRangeService::getInstance().betPlaced(); })
        .fail(lifetime(), [this](const engine::ErrorPtr& error) { onBetFailed(error); });
}

void ReelhavenServerSender::fetchStatus()
{
    // A table item that has refused what it brought may be waiting out a pause, and would drop the answer.
    Services::communicationService().expectTableStatus();
    sendGameCommand(GameCommandMessage({"ObserverGetStatus", _decoder.lastProcesedIncrement()}))
        .then(lifetime(), [] { LOG.debug("The table's status was asked for"); })
        .fail(lifetime(),
              [](const engine::ErrorPtr& error) { LOG.debug("Could not ask for the table's status", error); });
}

engine::Promise<> ReelhavenServerSender::selectLuckyPosition(std::uint32_t option)
{
    const engine::Deferred<> outcome;
    sendPick(option, MAX_ATTEMPTS, outcome);
    return outcome.promise();
}

bool ReelhavenServerSender::givesUpAfter(const engine::ErrorPtr& error)
{
    // While the session is known to be lost, any try, whatever ended the last one, would be refused for want of it,
    // and the log-in that mends it starts the play again.
    return SessionService::isSessionLost(error) || Services::sessionService().sessionLost();
}

bool ReelhavenServerSender::hasLeft(const engine::OptionalText& table)
{
    // A try after the table was given up would go to no table, or to the next one, and would be refused and reported as
    // an error of its own.
    return table && Services::tableService().tableId() != table;
}

bool ReelhavenServerSender::mayRetryAfter(int& failures)
{
    // Failures under a session that has ended say nothing of the one that took its place, and must not cut short the
    // tries of a player who has logged in again.
    if (engine::OptionalText session = Services::sessionService().sessionKey(); session != _countedSession) {
        _countedSession = std::move(session);
        _failedStatusRequests = 0;
        _failedJoins = 0;
    }
    if (++failures < MAX_ATTEMPTS) {
        return true;
    }
    failures = 0;
    _dispatcher.dispatch(ClientInformationMessage{"Join failed", "Unable to join seat. Please try again."});
    return false;
}

void ReelhavenServerSender::onBetFailed(const engine::ErrorPtr& error)
{
    const auto* coded = dynamic_cast<const OrvaneError*>(error.get());
    const engine::ErrorPtr cause = coded ? coded->cause() : nullptr;
    _dispatcher.dispatch(BetFailedCommand{.errorMsg = "Bet failed! errCode=" + error->toString() +
                                                      ", errCause=" + (cause ? cause->toString() : "null")});

    if (cause && engine::contains(cause->message(), "Unable to bet, betting is not allowed in the")) {
        LOG.warn("A bet was refused because a bonus game is running. That is normal, and the reels stop on their "
                 "default positions.");
    } else {
        LOG.error("A bet failed unexpectedly", error);
    }
}

void ReelhavenServerSender::sendPick(std::uint32_t option, int attemptsLeft, const engine::Deferred<>& outcome)
{
    sendGameCommand(GameCommandMessage({"SelectLuckyPosition", option}))
        .then(lifetime(), [outcome] { outcome.resolve(); })
        .fail(lifetime(), [=, this](const engine::ErrorPtr& error) {
            const bool mayRetry = attemptsLeft > 1 && !givesUpAfter(error);
            mayRetry ? sendPick(option, attemptsLeft - 1, outcome) : outcome.reject(error);
        });
}

}
