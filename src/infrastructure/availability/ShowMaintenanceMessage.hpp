#pragma once

#include <string_view>

namespace reelhaven {

/// A warning of a scheduled maintenance.
struct ShowMaintenanceMessage {
    static constexpr std::string_view MAINTENANCE_STARTS_IN_10_MIN = "MAINTENANCE_STARTS_IN_10_MIN";
    static constexpr std::string_view MAINTENANCE_STARTS_IN_5_MIN = "MAINTENANCE_STARTS_IN_5_MIN";
    static constexpr std::string_view MAINTENANCE_STARTS_IN_1_MIN = "MAINTENANCE_STARTS_IN_1_MIN";
    static constexpr std::string_view MAINTENANCE_STARTS_NOW = "MAINTENANCE_STARTS_NOW";

    /// Only a state of the popup: no message carries it.
    static constexpr std::string_view MAINTENANCE_SCHEDULED = "MAINTENANCE_SCHEDULED";

    std::string_view messageType;
};

}
