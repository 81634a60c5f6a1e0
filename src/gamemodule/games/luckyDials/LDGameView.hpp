#pragma once

#include "games/slots/SlotsGameView.hpp"

namespace reelhaven {

class LDBackground;

/// The screen of Lucky Dials.
class LDGameView final : public SlotsGameView {
public:
    explicit LDGameView(engine::Deferred<> readyToBegin);

private:
    void setUp() override;
    void onGameAssetsLoaded() override;
    void showPhaseOneBanner() override;

    std::shared_ptr<LDBackground> _background;
    engine::SpritePtr _bonusGameContainer;
};

}
