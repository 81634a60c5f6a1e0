/*
 * Defines the routes for requests about the game view; the inherited constructor copies the chosen
 * one into the message, and a default-constructed message has an empty route.
 */
#pragma once

#include "infrastructure/messages/LegacyMessage.hpp"

namespace reelhaven {

/// A request about the game view.
struct GameMessage : LegacyMessage {
    static constexpr std::string_view SET_PRESENTER_VISIBILITY = "SET_PRESENTER_VISIBILITY";
    static constexpr std::string_view SET_GAME_VISIBLE = "set_game_visible";
    static constexpr std::string_view SET_GAME_INVISIBLE = "set_game_invisible";
    static constexpr std::string_view SET_GAME_ONSTAGE = "set_game_onstage";
    static constexpr std::string_view SET_GAME_OFFSTAGE = "set_game_offstage";

    using LegacyMessage::LegacyMessage;
};

}
