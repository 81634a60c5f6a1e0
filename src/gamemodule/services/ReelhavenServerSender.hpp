#pragma once

#include "engine/core/Promise.hpp"
#include "engine/core/Text.hpp"
#include "games/trellion/general/ServerSender.hpp"

#include <functional>

namespace reelhaven {

class OrvaneMessageDispatcher;
class ReelhavenService;

/// Sends the player's commands to the slot table. Their outcome comes back later, as table changes.
class ReelhavenServerSender final : public ServerSender {
public:
    ReelhavenServerSender(GameCommandService& commands, ReelhavenService& decoder, OrvaneMessageDispatcher& dispatcher);

    /// These two give the promise of their first attempt, and go on trying by themselves.
    engine::Promise<> sendInitialStatusRequest() override;
    engine::Promise<> sendJoin(JoinMode joinMode, int seatPosition) override;

    /// Bets the bet ladder's step on all lines, whatever the arguments.
    engine::Promise<> placeBet(const CommandWords& arguments) override;
    void fetchStatus() override;

    /// Gives the promise of all its attempts.
    engine::Promise<> selectLuckyPosition(std::uint32_t option);

private:
    /// Whether a failed command is not to be sent again: it was refused for want of a session, or the session is
    /// known to be lost whatever the failure was.
    static bool givesUpAfter(const engine::ErrorPtr& error);
    /// The promise of the attempt for the caller, whose handlers run before `onFailure` does.
    engine::Promise<> afterTheCaller(const engine::Promise<>& attempt,
                                     std::function<void(const engine::ErrorPtr&)> onFailure);
    /// Whether the player no longer sits at the table that a command was sent to.
    static bool hasLeft(const engine::OptionalText& table);

    /// Counts one more failure and says whether to try again. A success does not start the count afresh; a new session
    /// does.
    bool mayRetryAfter(int& failures);
    void onBetFailed(const engine::ErrorPtr& error);
    void sendPick(std::uint32_t option, int attemptsLeft, const engine::Deferred<>& outcome);

    ReelhavenService& _decoder;
    OrvaneMessageDispatcher& _dispatcher;
    int _failedStatusRequests = 0;
    int _failedJoins = 0;
    /// The session under which the failures were counted.
    engine::OptionalText _countedSession;
};

}
