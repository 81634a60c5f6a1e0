#pragma once

#include "engine/core/Ambient.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Signal.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The one event loop. Time moves in fixed frames; each runs the due timers, then the tweens, then the frame handlers.
class Loop final : public Ambient<Loop> {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr Seconds FRAME{1.0 / FRAMES_PER_SECOND};

    /// After a stall no more frames than this are made up; the first of them then covers the rest of the time.
    static constexpr int MAX_CATCH_UP_FRAMES = 6;

    explicit Loop(const Clock& clock);
    ~Loop();

    /// Runs the frames that have become due on the clock and returns their number.
    int update();

    /// How long the caller may sleep before `update` has work again.
    Seconds timeToNextFrame() const;

    /// The time of the running frame, counted from the loop's start.
    Seconds now() const { return FRAME * static_cast<double>(_frame); }
    double epochMillis() const { return _clock.epochMillis(); }

    Handle after(Lifetime& owner, Seconds delay, std::function<void()> action);
    Handle every(Lifetime& owner, Seconds interval, std::function<void()> action);

    /// Keeps the object alive until the running or the next frame is over.
    void releaseLater(std::shared_ptr<const void> object);

    /// Lets go of those objects now. For shutting down, when none of them can be running.
    void releaseObjects();

    /// Both carry the time since the previous frame.
    Signal<Seconds> tweenPhase;
    Signal<Seconds> framePhase;

private:
    struct Timer;

    void runFrame(std::int64_t frame);
    void runDueTimers();
    Handle schedule(std::shared_ptr<Timer> timer, Seconds due);

    const Clock& _clock;
    Seconds _start;
    std::int64_t _frame = 0;
    std::uint64_t _nextTimerNumber = 0;
    std::vector<std::shared_ptr<Timer>> _timerHeap;
    std::vector<std::shared_ptr<const void>> _released;
};

/// Calls the action once. A delay that is not a number or not positive means the next frame.
Handle after(Lifetime& owner, Seconds delay, std::function<void()> action);

/// Calls the action once, on the next frame.
Handle nextFrame(Lifetime& owner, std::function<void()> action);

/// Calls the action at each interval, at most once a frame, until it is cancelled.
Handle every(Lifetime& owner, Seconds interval, std::function<void()> action);

/// The time of the running frame.
Seconds now();

/// Whole milliseconds since 1970.
double epochMillis();

/// Moves a manual clock forward frame by frame and runs the current loop.
void advance(ManualClock& clock, Seconds time);

}
