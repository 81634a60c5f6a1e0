#pragma once

#include "games/slots/bonusGame/StarPlayer.hpp"
#include "games/slots/data/ITableProperties.hpp"

namespace reelhaven {

/// The wheel of fortune, seen at a slant, with the star player's chair on its hub. Its layers carry the stage's scale.
class BonusWheel final : public engine::Sprite {
public:
    static constexpr engine::Seconds SPIN_TIME{8};
    static constexpr double WheelScaleY = 0.8095238093;

    explicit BonusWheel(std::vector<BonusWheelType> wheelTypes);

    /// Builds the segments. Those for which the table gives no multiplier stay blank.
    void setWheelType(std::string_view type);

    /// Builds the segments again from newer multipliers, also while the wheel turns.
    void followWheelTypes(std::vector<BonusWheelType> wheelTypes);

    /// A turn has 96 stop positions. The callback does not come once the wheel is disposed.
    void spin(std::uint32_t finalStoppingPosition, std::function<void()> onStopped);
    void bounceChair();

    StarPlayer& starPlayer() const { return *_starPlayer; }

private:
    std::vector<BonusWheelType> _wheelTypes;

    /// None until the segments are built.
    std::optional<std::string> _type;
    std::shared_ptr<StarPlayer> _starPlayer;
    engine::SpritePtr _ring;
    AnimationPtr _chair;
};

}
