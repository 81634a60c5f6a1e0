/*
 * Defines the events by which chat text leaves a view as a bare string and comes back as an entry
 * that names its sender.
 */
#pragma once

#include "engine/display/Event.hpp"

#include <string>

namespace reelhaven {

struct ChatEntry {
    std::string playerId;
    std::string playerName;
    std::string message;
};

/// The table's chat, between the views and ChatMediator.
struct ChatEvent {
    static constexpr engine::EventType<> REQUEST_HISTORY{"request_history", engine::Bubbles::Yes};
    static constexpr engine::EventType<ChatEntry> NEW_MESSAGE{"update_history", engine::Bubbles::Yes};
    static constexpr engine::EventType<std::string> SEND_MESSAGE{"send_message", engine::Bubbles::Yes};
};

}
