#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// The sign in the middle of the reels that says that spins go unanswered. It starts hidden.
class PoorConnectionNotice final : public engine::Sprite {
public:
    PoorConnectionNotice();
};

}
