#include "engine/core/Loop.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace engine {
namespace {

/// Sums of sixtieths are not exact, and a timer of 1 s must still fire on the sixtieth frame.
constexpr Seconds TOLERANCE{1e-6};

/// Far enough for nothing scheduled in a frame to be due in that same frame.
constexpr Seconds SOONEST = 2 * TOLERANCE;

Seconds atLeastSoonest(Seconds delay)
{
    return delay > SOONEST ? delay : SOONEST;
}

}

struct Loop::Timer : Callback<> {
    using Callback::Callback;

    static bool firesLater(const std::shared_ptr<Timer>& a, const std::shared_ptr<Timer>& b)
    {
        return std::tie(a->due, a->number) > std::tie(b->due, b->number);
    }

    Seconds due{};
    std::uint64_t number = 0;
    std::optional<Seconds> interval;
};

Loop::Loop(const Clock& clock)
    : _clock(clock)
    , _start(clock.monotonic())
{
}

Loop::~Loop()
{
    for (const auto& timer : std::exchange(_timerHeap, {})) {
        timer->cancel();
    }
    releaseObjects();
}

int Loop::update()
{
    const auto dueFrame = static_cast<std::int64_t>((_clock.monotonic() - _start + TOLERANCE) / FRAME);
    int count = 0;
    for (auto frame = std::max(_frame, dueFrame - MAX_CATCH_UP_FRAMES) + 1; frame <= dueFrame; ++frame, ++count) {
        runFrame(frame);
    }
    return count;
}

Seconds Loop::timeToNextFrame() const
{
    return std::max(Seconds::zero(), _start + now() + FRAME - _clock.monotonic());
}

Handle Loop::after(Lifetime& owner, Seconds delay, std::function<void()> action)
{
    return schedule(std::make_shared<Timer>(owner, std::move(action)), now() + atLeastSoonest(delay));
}

Handle Loop::every(Lifetime& owner, Seconds interval, std::function<void()> action)
{
    auto timer = std::make_shared<Timer>(owner, std::move(action));
    timer->interval = atLeastSoonest(interval);
    return schedule(timer, now() + *timer->interval);
}

void Loop::releaseLater(std::shared_ptr<const void> object)
{
    _released.push_back(std::move(object));
}

void Loop::runFrame(std::int64_t frame)
{
    const Seconds passed = FRAME * static_cast<double>(frame - std::exchange(_frame, frame));
    runDueTimers();
    tweenPhase.emit(passed);
    framePhase.emit(passed);
    releaseObjects();
}

void Loop::runDueTimers()
{
    while (!_timerHeap.empty() && _timerHeap.front()->due <= now() + TOLERANCE) {
        std::ranges::pop_heap(_timerHeap, Timer::firesLater);
        const auto timer = std::move(_timerHeap.back());
        _timerHeap.pop_back();

        if (timer->interval) {
            guarded("a timer", *timer);
            if (timer->active()) {
                // Beats that a stall has swallowed are not made up.
                const Seconds nextBeat = timer->due + *timer->interval;
                schedule(timer, nextBeat > now() + TOLERANCE ? nextBeat : now() + *timer->interval);
            }
        } else {
            guarded("a timer", [&] { timer->callOnce(); });
        }
    }
}

void Loop::releaseObjects()
{
    // A destructor may release further objects.
    while (!_released.empty()) {
        const auto last = std::move(_released.back());
        _released.pop_back();
    }
}

Handle Loop::schedule(std::shared_ptr<Timer> timer, Seconds due)
{
    // Long watchdogs are nearly always cancelled, and would pile up until their time came.
    if (_timerHeap.size() == _timerHeap.capacity()) {
        std::erase_if(_timerHeap, [](const auto& entry) { return !entry->active(); });
        std::ranges::make_heap(_timerHeap, Timer::firesLater);
        _timerHeap.reserve(2 * _timerHeap.size());
    }
    timer->due = due;
    timer->number = _nextTimerNumber++;
    Handle handle(timer);
    _timerHeap.push_back(std::move(timer));
    std::ranges::push_heap(_timerHeap, Timer::firesLater);
    return handle;
}

Handle after(Lifetime& owner, Seconds delay, std::function<void()> action)
{
    return Loop::current().after(owner, delay, std::move(action));
}

Handle nextFrame(Lifetime& owner, std::function<void()> action)
{
    return after(owner, Seconds::zero(), std::move(action));
}

Handle every(Lifetime& owner, Seconds interval, std::function<void()> action)
{
    return Loop::current().every(owner, interval, std::move(action));
}

Seconds now()
{
    return Loop::current().now();
}

double epochMillis()
{
    return Loop::current().epochMillis();
}

void advance(ManualClock& clock, Seconds time)
{
    for (auto frames = std::ceil((time - TOLERANCE) / Loop::FRAME); frames > 0; --frames) {
        clock.advance(Loop::FRAME);
        Loop::current().update();
    }
}

}
