#pragma once

#include "gamemodule/games/common/RHChatBubble.hpp"
#include "games/slots/leaderboard/Gizmo.hpp"

namespace reelhaven {

/// The base of the four machines' gizmos, which all speak through the same bubble.
class RHGizmo : public Gizmo {
protected:
    using Gizmo::Gizmo;

    void addChatBubble(std::string_view message) override { add<RHChatBubble>(message)->setY(-10); }
};

}
