#pragma once

#include "engine/display/Event.hpp"

#include <string_view>

namespace reelhaven {

/// What the spin button tells the control panel.
struct SpinEvent {
    static constexpr engine::EventType<SpinEvent> SPIN_TRIGGERED{"SPIN_EVENT", engine::Bubbles::Yes};
    static constexpr engine::EventType<SpinEvent> AUTOSPIN_CANCELLED{"AUTOSPIN_CANCELLED", engine::Bubbles::Yes};

    static constexpr std::string_view SPIN = "SPIN";
    static constexpr std::string_view AUTOSPIN = "AUTOSPIN";

    /// Empty for a cancellation.
    std::string_view spinType;
};

}
