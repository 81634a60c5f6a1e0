/*
 * Collects the description of a tween and sets it going. The chained methods only record settings;
 * the target's values stay untouched until `start` copies the description into a TweenRun and
 * connects that to the loop's tween phase. Each step passes the run the time since the start and
 * cancels it when nothing is left to do. `killTweensOf` and `isTweening` ask TweenRun for the runs
 * of a target, so they also reach those that a timeline moves.
 */
#include "engine/tween/Tween.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/TweenRun.hpp"

#include <cmath>
#include <limits>

namespace engine {
namespace {

Seconds usable(Seconds time)
{
    // A time that is not a number becomes zero as well, since the comparison is false for it.
    return time > Seconds::zero() ? time : Seconds::zero();
}

}

double Tween::Channel::valueAt(double ratio) const
{
    // `start` must hold a value by now; `TweenRun::begin` fills it in. Returning `end` itself at
    // ratio 1 avoids a rounding error in the final value.
    if (!middle) {
        return ratio == 1 ? end : *start + (end - *start) * ratio;
    }
    // Both halves share the tangent at the middle, which runs as the straight way from start to end does.
    const double reach = (end - *start) * curviness / 4;
    // From 0 through 80 to 100 with curviness 1, `reach` is 25 and the control points are 55 and
    // 105. Both halves then pass 80 at a rate of 100 per unit of ratio, so there is no kink.
    return ratio < 0.5 ? ease::BezierSegment{*start, *middle - reach, *middle}.at(2 * ratio)
                       : ease::BezierSegment{*middle, *middle + reach, end}.at(2 * ratio - 1);
}

Tween::Tween(Owner& target, Seconds duration)
    : _target(&target)
    , _duration(usable(duration))
{
}

Tween& Tween::to(Property property, double end)
{
    _channels.push_back({.property = property, .end = end});
    return *this;
}

Tween& Tween::to(const PropertyPair& properties, double end)
{
    return to(properties[0], end).to(properties[1], end);
}

Tween& Tween::fromTo(Property property, double start, double end)
{
    _channels.push_back({.property = property, .start = start, .end = end});
    return *this;
}

Tween& Tween::fromTo(const PropertyPair& properties, double start, double end)
{
    return fromTo(properties[0], start, end).fromTo(properties[1], start, end);
}

Tween& Tween::by(Property property, double change)
{
    // `end` holds the change for now; `TweenRun::begin` adds the start value to it once that is
    // known.
    _channels.push_back({.property = property, .end = change, .relative = true});
    return *this;
}

Tween& Tween::through(Property property, double middle, double end, double curviness)
{
    _channels.push_back({.property = property, .end = end, .middle = middle, .curviness = curviness});
    return *this;
}

Tween& Tween::ease(Ease curve)
{
    _ease = std::move(curve);
    return *this;
}

Tween& Tween::delay(Seconds time)
{
    _delay = usable(time);
    return *this;
}

Tween& Tween::repeat(int count)
{
    _repeats = count;
    return *this;
}

Tween& Tween::onStart(std::function<void()> action)
{
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> action)
{
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> action)
{
    _onComplete = std::move(action);
    return *this;
}

Handle Tween::start(Lifetime& owner) const
{
    const auto run = std::make_shared<TweenRun>(owner, *this);
    const auto step = [run, startTime = now()](Seconds) {
        if (run->showAt(now() - startTime)) {
            run->cancel();
        }
    };
    // Bound to the run's own lifetime, so that the stepping ends with the run, however that comes
    // about. It is connected before the first step, which may already finish the run.
    Loop::current().tweenPhase.connect(run->whileActive(), step);
    if (_delay == Seconds::zero()) {
        step({});
    }
    return Handle(run);
}

Seconds Tween::totalDuration() const
{
    // Endless repetition needs a play that takes time. Without one the total is just the delay,
    // and `showAt` ends the tween there instead of dividing by zero.
    if (_repeats < 0 && _duration > Seconds::zero()) {
        return Seconds(std::numeric_limits<double>::infinity());
    }
    // A delay of 1 s and a duration of 2 s with 2 repetitions make 1 + 2 * 3 = 7 s.
    return _delay + _duration * (1.0 + std::max(_repeats, 0));
}

void killTweensOf(const Owner& target)
{
    for (const auto& run : TweenRun::runsOn(target)) {
        run->cancel();
    }
}

bool isTweening(const Owner& target)
{
    for (const auto& run : TweenRun::runsOn(target)) {
        // Runs that still wait in their delay, or are done but kept for a repetition, do not
        // count.
        if (run->running()) {
            return true;
        }
    }
    return false;
}

}
