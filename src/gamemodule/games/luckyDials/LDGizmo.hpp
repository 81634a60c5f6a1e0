#pragma once

#include "gamemodule/games/common/RHGizmo.hpp"

namespace reelhaven {

/// A seat's tile in Lucky Dials. Once the bonus wheel is chosen, the places that qualify for it wear its badge.
class LDGizmo final : public RHGizmo {
public:
    LDGizmo();

    void setBonusGameType(std::string_view wheelType, int qualifierCount) override;
    void setBonusWheelSeat(BonusSeat role) override;

private:
    std::string counterTypeForRole() const override;
    std::string counterType() const override;
};

}
