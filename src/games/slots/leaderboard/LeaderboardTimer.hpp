#pragma once

#include "engine/display/Sprite.hpp"

#include <string_view>

namespace reelhaven {

class Animation;

/// The clock of the race for the bonus seats. It shows the last two digits of the seconds and waits at zero.
class LeaderboardTimer final : public engine::Sprite {
public:
    LeaderboardTimer(std::string_view backgroundTexture, std::string_view faceTexture,
                     std::string_view numbersAnimation, std::string_view fxAnimation);

    /// While the clock runs, sets its times afresh and goes on counting from there.
    void clockBegin(double initialMillis, double remainingMillis);
    void clockEnd();

    double initialTime() const { return _initialMillis; }
    std::string shownText() const override;

private:
    int shownSeconds() const;
    void onFrame(engine::Seconds passed);
    void showDigits();

    double _initialMillis = 0;
    double _remainingMillis = 0;
    engine::Handle _countdown;
    std::shared_ptr<Animation> _effect;
    std::shared_ptr<Animation> _tens;
    std::shared_ptr<Animation> _units;
};

}
