#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// The temple behind the reels of Cavern Quest.
class CQBackground final : public engine::Sprite {
public:
    CQBackground();
};

}
