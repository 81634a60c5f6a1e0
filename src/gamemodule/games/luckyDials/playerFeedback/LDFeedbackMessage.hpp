/*
 * Hands the shared feedback banner its background texture and the widths of its title and message.
 */
#pragma once

#include "gamemodule/games/common/RHFeedbackMessage.hpp"

namespace reelhaven {

/// The banner of Lucky Dials.
class LDFeedbackMessage final : public RHFeedbackMessage {
public:
    LDFeedbackMessage()
        : RHFeedbackMessage({.background = "msg_bg_colour_rh", .titleWidth = 330, .messageWidth = 840})
    {
    }
};

}
