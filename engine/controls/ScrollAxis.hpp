#pragma once

#include "engine/core/Clock.hpp"

#include <optional>

namespace engine {

/// The motion of a scroller in one direction: following a finger, gliding on, springing back, or moving to a goal.
class ScrollAxis {
public:
    double position() const { return _position; }
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);

    /// Whether it moves by itself.
    bool moving() const { return _journey.has_value(); }

    /// Stops where it is, to follow a finger.
    void grab();

    /// Past the ends the content lags behind the finger.
    void drag(double distance);

    /// Glides on at the finger's last speed, or springs back from beyond an end.
    void release();

    /// The goal is held within the range.
    void moveTo(double goal, Seconds duration);

    void step(Seconds passed);

private:
    struct Journey {
        double start;
        double goal;
        Seconds duration;
        Seconds elapsed{};
    };

    double clamped(double position) const;

    double _position = 0;
    double _maximum = 0;
    std::optional<Journey> _journey;

    /// Where the finger alone would have put the content, how far it went in this frame, and its speed per second.
    double _dragged = 0;
    double _frameDistance = 0;
    double _speed = 0;
};

}
