#pragma once

#include "engine/display/Sprite.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "infrastructure/model/Enums.hpp"

namespace reelhaven {

/// Announces which bonus wheel the table will play: it steps through the machine's five, slows down and stops on the
/// chosen one. It takes every touch while it exists.
class BonusWheelReveal final : public engine::Sprite {
public:
    static constexpr std::size_t MIN_WHEEL_TURNS = 7;

    explicit BonusWheelReveal(SlotFamilyEnum family);

    /// Comes before `showWheelReveal`.
    void revealBonusGameType(std::string_view wheelType);
    void showWheelReveal();
    void hideWheelReveal();

    /// The steps taken so far. Writing it shows that step's wheel.
    double wheelSpinAnimPosition() const { return _wheelSpinAnimPosition; }
    void setWheelSpinAnimPosition(double position);

private:
    void onDispose() override;
    std::size_t stepCount() const;
    void showWinner();

    bool _isLuckyDials;
    std::string _chosenType;
    std::uint32_t _wheelSpinAnimPosition = 0;
    AnimationPtr _sign;
    AnimationPtr _wheel;
};

}
