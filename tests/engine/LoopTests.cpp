/*
 * Drives the loop with a clock set by hand and checks when timers fire, how they end with their
 * owner, and how signals behave when receivers change them during an emit. A simulated second is
 * 60 frames, and within a frame timers come first, then the tween phase, then the frame phase.
 */
#include "engine/core/Numbers.hpp"
#include "tests/support/LoopTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Timers = testing_support::LoopTest;
using Signals = testing_support::LoopTest;

TEST_F(Timers, FireOnTheirFrameInOrderAndBeforeTweensAndFrameHandlers)
{
    std::vector<std::string> calls;
    after(owner, 1s, [&] { calls.emplace_back("first"); });
    after(owner, 1000ms, [&] { calls.emplace_back("second"); });
    // Sixty days must neither overflow nor come due early.
    after(owner, 24h * 60, [&] { calls.emplace_back("in two months"); });
    advanceFrames(59);
    // The frame phase is connected before the tween phase, so the expected order can only come
    // from the loop.
    loop.framePhase.connect(owner, [&](Seconds) { calls.emplace_back("frame"); });
    loop.tweenPhase.connect(owner, [&](Seconds) { calls.emplace_back("tween"); });
    advanceFrames(1);
    EXPECT_THAT(calls, ElementsAre("first", "second", "tween", "frame"));
}

TEST_F(Timers, WithoutAUsableDelayRunOnTheNextFrame)
{
    int calls = 0;
    for (const double delay : {0.0, -3.0, NOT_A_NUMBER}) {
        // The inner call is made during the first frame and waits for the second, hence 0 calls
        // and then 3.
        after(owner, Seconds(delay), [&] { nextFrame(owner, [&] { ++calls; }); });
    }
    advanceFrames(1);
    EXPECT_EQ(calls, 0);
    advanceFrames(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Timers, EndWithTheirOwnerAndReleaseWhatTheyHold)
{
    const auto held = std::make_shared<int>(0);
    ChildLifetime phase(owner);
    every(phase, 1s, [this, held] {
        if (++*held == 2) {
            // The second beat ends its own timer. What the callback captured must survive until it
            // returns, so the count still goes from 2 to 3.
            owner.end();
            ++*held;
        }
    });
    advance(5s);
    EXPECT_EQ(*held, 3);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(after(phase, 1s, [] {}).active());
}

TEST_F(Timers, AStallIsCaughtUpWithinBoundsAndLosesNoTime)
{
    int beats = 0;
    Seconds passed{};
    every(owner, 1s, [&] { ++beats; });
    loop.framePhase.connect(owner, [&](Seconds time) { passed += time; });
    clock.advance(30s);
    // The frames are capped, but the time handed to them still adds up to 30 s. The repeating
    // timer fires once, not 30 times.
    EXPECT_EQ(loop.update(), Loop::MAX_CATCH_UP_FRAMES);
    EXPECT_NEAR(passed.count(), 30, 1e-6);
    EXPECT_EQ(beats, 1);
}

TEST_F(Timers, AnExceptionEndsOnlyItsOwnEvent)
{
    log.expectError("broken timer");
    bool ran = false;
    after(owner, 1s, [] { throw Error("broken timer"); });
    after(owner, 1s, [&] { ran = true; });
    advance(1s);
    EXPECT_TRUE(ran);
}

TEST_F(Signals, ReceiversMayConnectCancelAndDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<int>>();
    std::vector<std::string> calls;
    Handle second;
    signal->connect(owner, [&](int round) {
        calls.emplace_back("first");
        // Cancelled before its turn, the second receiver is never called. The late one from round
        // 1 is skipped in that round, and round 2 destroys the signal before reaching it.
        second.cancel();
        signal->connect(owner, [&](int) { calls.emplace_back("late"); });
        if (round == 2) {
            signal.reset();
        }
    });
    second = signal->connect(owner, [&](int) { calls.emplace_back("second"); });
    signal->emit(1);
    signal->emit(2);
    EXPECT_THAT(calls, ElementsAre("first", "first"));
}

}
}
