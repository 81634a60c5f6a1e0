#pragma once

#include "engine/core/Clock.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// A sand clock that turns over every second and flashes the seconds left. It is hidden until it is started.
class SandClockCountdown final : public engine::Sprite {
public:
    SandClockCountdown();

    /// The ticks after the first are a second apart, and the last shows 0. Without ticks nothing starts.
    void setCountdown(engine::Seconds firstTick, int ticks);
    void setValue(int seconds);
    void hide();

    std::string shownText() const override { return _text; }

private:
    void tick();

    AnimationPtr _sandClock;
    engine::SpritePtr _value;
    std::string _text;
    int _secondsRemaining = 0;
    engine::ChildLifetime _ticking{lifetime()};
};

}
