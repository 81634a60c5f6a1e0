#pragma once

#include "engine/core/Json.hpp"

#include <functional>

// The plain messages that several subsystems exchange.

namespace reelhaven {

/// Asks for a view of the shell by its name.
struct ShellViewMessage {
    static constexpr std::string_view ORVANE_LOGIN_VIEW = "OrvaneLogin";
    static constexpr std::string_view LOBBY_VIEW = "Lobby";
    static constexpr std::string_view GAME_VIEW = "Game";
    static constexpr std::string_view TOURNAMENT_VIEW = "Tournament";
    static constexpr std::string_view HIDE_ORVANE_LOGO = "HIDE_ORVANE_LOGO";
    static constexpr std::string_view BUY_CHIPS_VIEW = "BuyChips";
    static constexpr std::string_view INVITE_FRIENDS_VIEW = "InviteFriends";
    static constexpr std::string_view ORVANE_BUDDIES_VIEW = "OrvaneBuddies";

    std::string_view view;
    engine::Json data;
    bool forcePush = false;

    std::string_view selector() const { return view; }
};

/// An error to show to the player.
struct GeneralErrorMessage {
    std::string errCode;
    std::string errMessageTitle;
    std::string errMessage;
    std::function<void()> callback;
    std::string buttonStr = "OK";
};

struct ClientInformationMessage {
    std::string messageTitle;
    std::string message;
};

/// Leave the table and return to the lobby.
struct GoBackToLobbyMessage {
    static constexpr std::string_view GO_BACK_TO_LOBBY = "goBackToLobby";

    std::string_view command = GO_BACK_TO_LOBBY;
};

/// A table's first status has arrived and is about to be parsed.
struct GameResetMessage {
    std::string command;
};

/// A machine's view exists.
struct GameViewCreatedMessage {};

/// Exits the application at once.
struct KillAppMessage {};

/// Restarts the idle timer.
struct KillTimerMessage {};

}
