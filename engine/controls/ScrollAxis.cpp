/*
 * Computes a scroll position from either a finger or a timed journey. grab() drops the journey,
 * drag() moves the position, step() turns the distance of a frame into a speed, and release() uses
 * that speed for a new journey, which later steps play out.
 */
#include "engine/controls/ScrollAxis.hpp"

#include "engine/tween/Ease.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr double ELASTICITY = 0.33;
constexpr Seconds SPRING_BACK_TIME = 0.4s;
constexpr Seconds GLIDE_TIME = 1s;
constexpr double SLOWEST_GLIDE = 40;

/// The share of the latest frame in the finger's speed.
constexpr double SPEED_SMOOTHING = 0.4;

/// A cubic ease-out starts at three times its mean speed.
constexpr double STARTING_SPEED_FACTOR = 3;

}

void ScrollAxis::setMaximum(double maximum)
{
    _maximum = std::isfinite(maximum) ? std::max(maximum, 0.0) : 0;
    if (_journey) {
        _journey->goal = clamped(_journey->goal);
    }
}

void ScrollAxis::grab()
{
    _journey.reset();
    // Undoes the damping of drag(), so that content caught beyond an end does not jump: with a
    // maximum of 100, 109.9 becomes 130 again.
    _dragged = clamped(_position) + (_position - clamped(_position)) / ELASTICITY;
    _frameDistance = 0;
    _speed = 0;
}

void ScrollAxis::drag(double distance)
{
    _dragged += distance;
    _frameDistance += distance;
    _position = clamped(_dragged) + (_dragged - clamped(_dragged)) * ELASTICITY;
}

void ScrollAxis::release()
{
    if (_position != clamped(_position)) {
        moveTo(_position, SPRING_BACK_TIME);
    } else if (std::abs(_speed) >= SLOWEST_GLIDE) {
        // A glide that an end cuts short takes less time, and so still starts at the finger's speed.
        const double goal = clamped(_position + _speed * GLIDE_TIME.count() / STARTING_SPEED_FACTOR);
        // From 100 at 600 per second the goal is 300, reached in 1 s; a maximum of 200 makes it
        // 200 in 0.5 s.
        moveTo(goal, Seconds((goal - _position) * STARTING_SPEED_FACTOR / _speed));
    }
}

void ScrollAxis::moveTo(double goal, Seconds duration)
{
    if (duration > Seconds::zero()) {
        _journey = Journey{_position, clamped(goal), duration};
    } else {
        _journey.reset();
        _position = clamped(goal);
    }
}

void ScrollAxis::step(Seconds passed)
{
    // A finger at rest adds no distance, so the speed fades, from 600 to 360 in one frame, and a
    // late release hardly glides.
    _speed = std::lerp(_speed, std::exchange(_frameDistance, 0) / passed.count(), SPEED_SMOOTHING);
    if (_journey) {
        _journey->elapsed += passed;
        const double progress = std::min(_journey->elapsed / _journey->duration, 1.0);
        _position = std::lerp(_journey->start, _journey->goal, ease::cubicOut(progress));
        if (progress == 1) {
            _journey.reset();
        }
    }
}

double ScrollAxis::clamped(double position) const
{
    return position > 0 ? std::min(position, _maximum) : 0;
}

}
