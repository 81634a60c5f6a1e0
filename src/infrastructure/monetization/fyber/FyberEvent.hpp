#pragma once

#include "engine/core/Json.hpp"
#include "engine/display/Event.hpp"

namespace reelhaven::FyberEvent {

// What a free-chips button and its mediator tell each other. The data may be none.

using Type = engine::EventType<engine::Json>;

inline constexpr Type AVAILABLE{"available", engine::Bubbles::Yes};
inline constexpr Type UNAVAILABLE{"unavailable", engine::Bubbles::Yes};
inline constexpr Type REQUEST_VIDEO{"request_video", engine::Bubbles::Yes};
inline constexpr Type PLAY_VIDEO{"play_video", engine::Bubbles::Yes};
inline constexpr Type LUNCH_OFFER_WALL{"lunch_offer_wall", engine::Bubbles::Yes};

}
