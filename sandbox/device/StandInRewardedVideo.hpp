/*
 * Turns each request into result signals on the next frame and keeps the accounts and parameters
 * it was given for tests to inspect. The public result fields decide what is reported.
 */
#pragma once

#include "engine/core/Loop.hpp"
#include "engine/runtime/extensions/RewardedVideoSdk.hpp"

namespace sandbox {

/// A video service whose videos take no time and show nothing.
class StandInRewardedVideo final : public engine::RewardedVideoSdk, private engine::Owner {
public:
    void start(const Account& account, bool) override { starts.push_back(account); }

    void requestVideo(const Parameters& parameters) override
    {
        lastParameters = parameters;
        // Without an earlier start() the answer is NotStarted, whatever requestResult says.
        report(starts.empty() ? Result::NotStarted : requestResult);
    }

    void showVideo() override
    {
        // Two reports are queued, Started first, so a client sees the start before the end.
        // Neither depends on an earlier request.
        report(Result::Started);
        report(showResult);
    }

    Result requestResult = Result::Available;
    Result showResult = Result::Finished;
    std::vector<Account> starts;
    Parameters lastParameters;

private:
    void report(Result outcome)
    {
        // The outcome is captured by value, so changing requestResult or showResult after the call
        // does not alter a report under way.
        engine::nextFrame(lifetime(), [this, outcome] { result.emit(outcome); });
    }
};

}
