/*
 * Gives the shared feedback message its Gummy Fall background and the widths of its title and
 * text.
 */
#pragma once

#include "gamemodule/games/common/RHFeedbackMessage.hpp"

namespace reelhaven {

/// The banner of Gummy Fall.
class GFFeedbackMessage final : public RHFeedbackMessage {
public:
    GFFeedbackMessage()
        : RHFeedbackMessage({.background = "msg_bg_colour_gummyfall", .titleWidth = 330, .messageWidth = 840})
    {
    }
};

}
