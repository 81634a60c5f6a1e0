/*
 * Computes easing curves, which map a progress from 0 to 1 to a share of the way that may leave
 * that range in between. A family is written out in one direction, and its other directions are
 * derived with `mirrored` and `inThenOut`. The functions that return an `Ease` capture their
 * parameters by value, so the result can outlive the call.
 */
#include "engine/tween/Ease.hpp"

#include "engine/core/Numbers.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr double OVERSHOOT = 1.70158;

double back(double progress, double overshoot)
{
    return progress * progress * ((overshoot + 1) * progress - overshoot);
}

double elastic(double progress, double amplitude, double period)
{
    // The decaying wave has not quite died out at 1: with amplitude 1 and period 0.3 the formula
    // would end about 0.0005 too high.
    if (progress >= 1) {
        return 1;
    }
    const double frequency = 2 * std::numbers::pi / period;
    // The phase shift makes the sine start at -1 / amplitude, so the curve starts at 0. It needs
    // an amplitude of at least 1, because asin has no value for arguments above 1.
    return 1 + amplitude * std::exp2(-10 * progress) * std::sin(progress * frequency - std::asin(1 / amplitude));
}

/// The same curve from its other end: an ease-in becomes the ease-out, and the other way round.
template <typename Curve>
double mirrored(Curve curve, double progress)
{
    return 1 - curve(1 - progress);
}

template <typename Curve>
double inThenOut(Curve easeIn, double progress)
{
    // With `quadIn`, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875, so the
    // halves mirror each other and meet at 0.5.
    return progress < 0.5 ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
}

}

double linear(double progress)
{
    return progress;
}

double quadIn(double progress)
{
    return progress * progress;
}

double quadOut(double progress)
{
    return mirrored(quadIn, progress);
}

double quadInOut(double progress)
{
    return inThenOut(quadIn, progress);
}

double cubicIn(double progress)
{
    return progress * progress * progress;
}

double cubicOut(double progress)
{
    return mirrored(cubicIn, progress);
}

double cubicInOut(double progress)
{
    return inThenOut(cubicIn, progress);
}

double circIn(double progress)
{
    return 1 - std::sqrt(1 - progress * progress);
}

double circOut(double progress)
{
    return mirrored(circIn, progress);
}

double circInOut(double progress)
{
    return inThenOut(circIn, progress);
}

double bounceIn(double progress)
{
    return mirrored(bounceOut, progress);
}

double bounceOut(double progress)
{
    // Four parabolas, each bounce a quarter as high as the one before.
    const double t = progress * 2.75;
    // The parabola is lowest at its apex, at 1 - height. The second one dips to 0.75 at t = 1.5
    // and is back at 1 for t = 1 and t = 2, where its neighbours join on.
    const auto arc = [t](double apex, double height) { return (t - apex) * (t - apex) + 1 - height; };
    if (t < 1) {
        return arc(0, 1);
    }
    if (t < 2) {
        return arc(1.5, 1.0 / 4);
    }
    return t < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

double backIn(double progress)
{
    return back(progress, OVERSHOOT);
}

double backOut(double progress)
{
    return mirrored(backIn, progress);
}

double backInOut(double progress)
{
    return inThenOut([](double t) { return back(t, OVERSHOOT * 1.525); }, progress);
}

double elasticIn(double progress)
{
    return mirrored(elasticOut, progress);
}

double elasticOut(double progress)
{
    return elastic(progress, 1, 0.3);
}

Ease backInWith(double overshoot)
{
    return [overshoot](double progress) { return back(progress, overshoot); };
}

Ease backOutWith(double overshoot)
{
    return [overshoot](double progress) { return 1 - back(1 - progress, overshoot); };
}

Ease elasticOutWith(double amplitude, double period)
{
    // The limit keeps `elastic` within the domain of asin. Amplitude 0.5 with period 0.3 becomes
    // amplitude 1 with period 0.6.
    return
        [=](double progress) { return elastic(progress, std::max(amplitude, 1.0), period / std::min(amplitude, 1.0)); };
}

double BezierSegment::at(double t) const
{
    // Gives `start` at 0, `end` at 1 and (start + 2 * control + end) / 4 half-way, so the curve is
    // drawn towards `control` without reaching it in general.
    return start + 2 * t * (1 - t) * (control - start) + t * t * (end - start);
}

Ease bezierChain(std::vector<BezierSegment> segments)
{
    return [segments = std::move(segments)](double progress) {
        // With four segments, progress 0.6 gives position 2.4, which is segment 2 at 0.4. Where no
        // segment belongs to the position, the result is 1, whatever the last segment's end.
        const double position = progress * static_cast<double>(segments.size());
        const auto index = checkedIndex(std::floor(position), segments.size());
        return index ? segments[*index].at(position - std::floor(position)) : 1.0;
    };
}

}
