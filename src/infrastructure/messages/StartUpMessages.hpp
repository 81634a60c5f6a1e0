#pragma once

#include "engine/core/Json.hpp"

namespace reelhaven {

struct ShellAssetsLoadedMessage {};
struct LobbyAssetsLoadedMessage {};

/// One bootstrap attempt has succeeded.
struct BootstrapCompleted {};

/// The bootstrap and the log-in are done, so the lobby may open.
struct BootstrapSuccessEnterLobby {};

/// The shell has given up.
struct BootstrapFailed {
    /// The codes of the last failure's chain, outermost first, joined by commas.
    std::string errorCodes;
};

/// Each of these two starts a bootstrap attempt.
struct StartBootstrapProcess {};
struct BootstrapRetryButtonPressed {};

struct RetryingToBootstrap {};

/// A step of the shell's own start.
struct ShellMessage {
    static constexpr std::string_view INITIALISE_PRELOADER = "initialise_preloader";
    static constexpr std::string_view TRANSITION_ANIMATION = "transition_animation";
    static constexpr std::string_view LOCAL_CONFIG_LOADED = "local_config_loaded";
    static constexpr std::string_view DATA_MANAGER_CONFIG_LOADED = "DATA_MANAGER_CONFIG_LOADED";
    static constexpr std::string_view DISPLAY_CONTEXT_CREATED = "DISPLAY_CONTEXT_CREATED";
    static constexpr std::string_view RESIZE_APPLICATION = "RESIZE_APPLICATION";

    std::string_view command;
    engine::Json options;

    std::string_view selector() const { return command; }
};

}
