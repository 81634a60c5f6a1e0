#pragma once

#include "engine/core/Clock.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Property.hpp"

#include <array>
#include <optional>

namespace engine {

/// Describes how numbers of one object move over time. Start it, or hand it to a timeline:
///
///     Tween(*logo, 0.3s).to(Node::Y, 80).to(Node::SCALE, 1).ease(ease::backOut).start(lifetime());
///
/// When it begins, after its delay, it reads its start values and takes those properties away from the tweens that are
/// running on the same object. A tween that has lost all its properties ends without its end action.
class [[nodiscard]] Tween {
public:
    static constexpr int FOREVER = -1;

    /// Two properties that move alike, such as both scales.
    using PropertyPair = std::array<Property, 2>;

    Tween(Owner& target, Seconds duration);

    [[nodiscard]] Tween& to(Property property, double end);
    [[nodiscard]] Tween& to(const PropertyPair& properties, double end);
    [[nodiscard]] Tween& fromTo(Property property, double start, double end);
    [[nodiscard]] Tween& fromTo(const PropertyPair& properties, double start, double end);
    [[nodiscard]] Tween& by(Property property, double change);

    /// Along a smooth curve that passes the middle value half-way. A curviness of 0 gives two straight legs.
    [[nodiscard]] Tween& through(Property property, double middle, double end, double curviness = 1);

    /// The default is a quadratic ease-out.
    [[nodiscard]] Tween& ease(Ease curve);
    [[nodiscard]] Tween& delay(Seconds time);

    /// Plays this many more times, or FOREVER, each time from the same start values.
    [[nodiscard]] Tween& repeat(int count);

    [[nodiscard]] Tween& onStart(std::function<void()> action);
    [[nodiscard]] Tween& onUpdate(std::function<void()> action);
    [[nodiscard]] Tween& onComplete(std::function<void()> action);

    /// Runs until it is done, killed, or the owner or the target ends. Without a delay, given start values show at
    /// once, and a tween that takes no time is over when this returns.
    Handle start(Lifetime& owner) const;

    /// From the beginning of the delay to the end of the last repetition.
    Seconds totalDuration() const;

private:
    friend class TweenRun;

    struct Channel {
        Property property;
        std::optional<double> start;
        double end = 0;
        bool relative = false;
        std::optional<double> middle;
        double curviness = 0;

        double valueAt(double ratio) const;
    };

    Owner* _target;
    Seconds _duration;
    Seconds _delay{};
    int _repeats = 0;
    Ease _ease = ease::quadOut;
    std::vector<Channel> _channels;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};

/// Stops every tween of the object where it stands, also those that wait in a delay or in a timeline.
void killTweensOf(const Owner& target);

/// Whether a tween of the object has begun and is not over.
bool isTweening(const Owner& target);

}
