#pragma once

#include "games/slots/controlpanel/AnimatedNumber.hpp"
#include "games/trellion/popups/SlidingPopup.hpp"
#include "infrastructure/model/Enums.hpp"

namespace reelhaven {

struct PlayerLevelUpMessage;

/// Shows the chips that a new level has brought, in the machine's own digits, and closes by itself.
class LevelUpPopup final : public SlidingPopup {
public:
    LevelUpPopup();

    void setup() override;
    engine::Promise<> animatePopupOpening() override;

    void init(const PlayerLevelUpMessage& levelUp, SlotFamilyEnum family);

protected:
    Descriptor getDescriptor() const override;

private:
    void showReward();

    std::int32_t _chipReward = 0;
    NumberStyle _numberStyle = AnimatedNumber::RH_YELLOW;
    AnimatedNumberPtr _reward;
};

}
