#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Turns the share of the time that has passed into the share of the way that is covered.
using Ease = std::function<double(double)>;

namespace ease {

double linear(double progress);
double quadIn(double progress);
double quadOut(double progress);
double quadInOut(double progress);
double cubicIn(double progress);
double cubicOut(double progress);
double cubicInOut(double progress);
double circIn(double progress);
double circOut(double progress);
double circInOut(double progress);
double bounceIn(double progress);
double bounceOut(double progress);

/// With the usual overshoot of 1.70158.
double backIn(double progress);
double backOut(double progress);
double backInOut(double progress);

/// With amplitude 1 and period 0.3.
double elasticIn(double progress);
double elasticOut(double progress);

Ease backInWith(double overshoot);
Ease backOutWith(double overshoot);

/// An amplitude below 1 counts as 1, and the period is divided by it.
Ease elasticOutWith(double amplitude, double period);

struct BezierSegment {
    double start;
    double control;
    double end;

    double at(double t) const;
};

/// Quadratic Bézier segments that each take an equal share of the time.
Ease bezierChain(std::vector<BezierSegment> segments);

}
}
