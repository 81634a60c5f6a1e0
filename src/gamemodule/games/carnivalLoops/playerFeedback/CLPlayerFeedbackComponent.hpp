/*
 * Creates the carnival banner and hands it to the shared component together with the reels' left
 * offset, the same value that places the control panel.
 */
#pragma once

#include "gamemodule/games/carnivalLoops/playerFeedback/CLFeedbackMessage.hpp"
#include "games/slots/config/IGameConfig.hpp"
#include "games/slots/playerFeedback/PlayerFeedbackComponent.hpp"

namespace reelhaven {

/// Moves the banner of Carnival Loops.
class CLPlayerFeedbackComponent final : public PlayerFeedbackComponent {
public:
    explicit CLPlayerFeedbackComponent(const IGameConfig& config)
        : PlayerFeedbackComponent(engine::make<CLFeedbackMessage>(), config.reelsOffsetFromLeft())
    {
    }
};

}
