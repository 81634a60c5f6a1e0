/*
 * Hands the shared feedback component a new Gummy Fall banner, along with the reels' offset from
 * the left as the game's config gives it.
 */
#pragma once

#include "gamemodule/games/gummyFall/playerFeedback/GFFeedbackMessage.hpp"
#include "games/slots/config/IGameConfig.hpp"
#include "games/slots/playerFeedback/PlayerFeedbackComponent.hpp"

namespace reelhaven {

/// Moves the banner of Gummy Fall.
class GFPlayerFeedbackComponent final : public PlayerFeedbackComponent {
public:
    explicit GFPlayerFeedbackComponent(const IGameConfig& config)
        : PlayerFeedbackComponent(engine::make<GFFeedbackMessage>(), config.reelsOffsetFromLeft())
    {
    }
};

}
