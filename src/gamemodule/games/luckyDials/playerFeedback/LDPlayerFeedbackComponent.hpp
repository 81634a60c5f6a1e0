/*
 * Builds the banner and passes it to the base component together with the reels' left offset,
 * which is read from the config once, at construction.
 */
#pragma once

#include "gamemodule/games/luckyDials/playerFeedback/LDFeedbackMessage.hpp"
#include "games/slots/config/IGameConfig.hpp"
#include "games/slots/playerFeedback/PlayerFeedbackComponent.hpp"

namespace reelhaven {

/// Moves the banner of Lucky Dials.
class LDPlayerFeedbackComponent final : public PlayerFeedbackComponent {
public:
    explicit LDPlayerFeedbackComponent(const IGameConfig& config)
        : PlayerFeedbackComponent(engine::make<LDFeedbackMessage>(), config.reelsOffsetFromLeft())
    {
    }
};

}
