#pragma once

#include <string_view>

namespace reelhaven {

/// The application has come to the front or left it. On iOS one change is announced twice.
struct ApplicationStatusMessage {
    static constexpr std::string_view ACTIVATE = "application_status_event.activate";
    static constexpr std::string_view DEACTIVATE = "application_status_event.deactivate";

    std::string_view type;

    std::string_view selector() const { return type; }
};

}
