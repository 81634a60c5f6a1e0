#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// A scene made of its left half and that half's mirror image, which meet at the origin.
class MirroredScene final : public engine::Sprite {
public:
    /// The overlap is how far each half reaches over its neighbour; 0 lets them meet edge to edge.
    explicit MirroredScene(std::string_view leftHalf, engine::Color tint, double overlap);

    /// How much a scene is enlarged on this screen.
    static double enlargement();
};

}
