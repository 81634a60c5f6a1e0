#pragma once

#include "engine/tween/Tween.hpp"

#include <memory>

namespace engine {

/// Tweens and calls on a common clock. It plays as soon as it holds something, until its owner ends; its time stands
/// still at the end, so that what is appended later follows on from there.
///
/// Copies refer to the same timeline, and dropping them all does not stop it.
class Timeline {
public:
    explicit Timeline(Lifetime& owner);

    Timeline& insert(Seconds at, const Tween& tween);
    Timeline& insert(Seconds at, std::function<void()> action);

    /// After everything that the timeline holds, moved by the offset.
    Timeline& append(const Tween& tween, Seconds offset = {});
    Timeline& append(std::function<void()> action, Seconds offset = {});

    /// Lengthens the timeline by a pause.
    Timeline& wait(Seconds time);

    /// Plays this many more times, or Tween::FOREVER. Set it before the timeline has begun to play.
    Timeline& repeat(int count);

    Seconds duration() const;
    Seconds time() const;
    bool playing() const;

    /// Holds the timeline where it is, until `play`.
    void stop();
    void play();

    /// Drops everything, leaving the values where they stand, and goes back to time 0 without repetitions.
    void clear();

private:
    class State;

    std::shared_ptr<State> _state;
};

}
