#pragma once

#include "engine/display/Event.hpp"

namespace reelhaven {

/// A row asks whether its panel is the lobby's or a game view's, and the panel answers on the row.
struct SocialEvent {
    static constexpr std::string_view GAME = "game";
    static constexpr std::string_view LOBBY = "lobby";

    static constexpr engine::EventType<> REQUEST_SOCIAL_VIEW_TYPE{"request_social_view_type", engine::Bubbles::Yes};
    static constexpr engine::EventType<std::string_view> SOCIAL_VIEW_UPDATE{"social_view_update", engine::Bubbles::Yes};
};

}
