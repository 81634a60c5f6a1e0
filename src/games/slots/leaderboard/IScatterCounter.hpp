#pragma once

#include "engine/display/Sprite.hpp"

#include <string_view>

namespace reelhaven {

/// The badge of a gizmo. What is set shows at the next `update`.
class IScatterCounter : public engine::Sprite {
public:
    virtual void setNumScattersCollected(int count) = 0;
    virtual void setBackgroundType(std::string_view type) = 0;
    virtual void update() = 0;
    /// Back to the empty, hidden state.
    virtual void reset() = 0;
};

}
