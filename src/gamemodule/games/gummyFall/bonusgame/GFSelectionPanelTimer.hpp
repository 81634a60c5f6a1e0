/*
 * Declares the countdown, which its owner starts and follows through two events.
 */
#pragma once

#include "games/trellion/components/TextFieldOrvane.hpp"

namespace reelhaven {

/// The seconds that are left to pick, about its origin.
class GFSelectionPanelTimer final : public engine::Sprite {
public:
    // Sent at each tick, the last included, where it comes before `TIMES_OVER`.
    static constexpr engine::EventType<> ONE_SECOND{"ONE_SECOND"};
    static constexpr engine::EventType<> TIMES_OVER{"TIMES_OVER"};

    GFSelectionPanelTimer();

    void init(int seconds);
    void stop();

    int timeLeft() const { return _timeLeft; }
    // Negative times count as zero.
    void setTimeLeft(int seconds);

private:
    void tick();

    TextFieldPtr _number;
    int _timeLeft = 0;
    engine::Handle _ticking;
};

}
