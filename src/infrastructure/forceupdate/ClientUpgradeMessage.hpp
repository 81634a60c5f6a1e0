#pragma once

#include <string_view>

namespace reelhaven {

/// A newer client exists.
struct ClientUpgradeMessage {
    static constexpr std::string_view UPDATE_FORCED = "UPDATE_FORCED";
    static constexpr std::string_view UPDATE_RECOMMENDED = "UPDATE_RECOMMENDED";

    std::string_view upgradeAction;

    std::string_view selector() const { return upgradeAction; }
};

/// The player has chosen to update now.
struct StartClientUpgradeMessage {};

}
