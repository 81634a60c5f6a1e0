#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// A scene made of its left half and that half's mirror image, which meet at the origin.
class MirroredScene final : public engine::Sprite {
public:
    /// Neighbours overlap, so that no seam shows at a fractional scale. Translucent ones must not.
    explicit MirroredScene(std::string_view leftHalf, engine::Color tint = engine::WHITE, double overlap = 1);

    /// How much a scene is enlarged on this screen.
    static double enlargement();
};

}
