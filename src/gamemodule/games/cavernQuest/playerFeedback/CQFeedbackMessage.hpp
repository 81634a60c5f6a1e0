/*
 * Supplies RHFeedbackMessage with a background, a title width and a message width, and adds no
 * behaviour.
 */
#pragma once

#include "gamemodule/games/common/RHFeedbackMessage.hpp"

namespace reelhaven {

/// The banner of Cavern Quest.
class CQFeedbackMessage final : public RHFeedbackMessage {
public:
    CQFeedbackMessage()
        : RHFeedbackMessage({.background = "msg_bg_colour_cavernquest", .titleWidth = 250, .messageWidth = 865})
    {
    }
};

}
