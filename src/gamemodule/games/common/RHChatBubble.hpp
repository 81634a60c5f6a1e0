/*
 * Fixes the bubble's picture, font and text colour, so that whoever makes one passes nothing but
 * the words to show.
 */
#pragma once

#include "gamemodule/data/RHColours.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "games/slots/leaderboard/ChatBubble.hpp"

namespace reelhaven {

/// The chat bubble of all four machines.
class RHChatBubble final : public ChatBubble {
public:
    explicit RHChatBubble(std::string_view text)
        : ChatBubble(text, "gizmo_bubble", RHFonts::AVENIR_NEXT_CONDENSED_COMMON, RHColours::BLACK)
    {
    }
};

}
