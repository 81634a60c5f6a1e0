/*
 * Supplies the background and the title and message widths for the shared banner.
 */
#pragma once

#include "gamemodule/games/common/RHFeedbackMessage.hpp"

namespace reelhaven {

/// The banner of Carnival Loops.
class CLFeedbackMessage final : public RHFeedbackMessage {
public:
    CLFeedbackMessage()
        : RHFeedbackMessage({.background = "msg_bg_colour_rh", .titleWidth = 250, .messageWidth = 865})
    {
    }
};

}
