/*
 * Creates a CQFeedbackMessage and passes it to PlayerFeedbackComponent with the reels' left offset
 * from the config; the behaviour is left to that base class.
 */
#pragma once

#include "gamemodule/games/cavernQuest/playerFeedback/CQFeedbackMessage.hpp"
#include "games/slots/config/IGameConfig.hpp"
#include "games/slots/playerFeedback/PlayerFeedbackComponent.hpp"

namespace reelhaven {

/// Moves the banner of Cavern Quest.
class CQPlayerFeedbackComponent final : public PlayerFeedbackComponent {
public:
    explicit CQPlayerFeedbackComponent(const IGameConfig& config)
        : PlayerFeedbackComponent(engine::make<CQFeedbackMessage>(), config.reelsOffsetFromLeft())
    {
    }
};

}
