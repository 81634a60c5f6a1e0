#pragma once

#include "engine/desktop/PictureSize.hpp"
#include "engine/display/Geometry.hpp"
#include "engine/runtime/Bitmap.hpp"

#include <vector>

namespace bench {

/// Turning sprites all over the screen, which take their pictures from the atlases in turn.
struct SpriteField {
    static constexpr engine::PictureSize SCREEN{1366, 768};
    static constexpr int SPRITE_COUNT = 2000;
    static constexpr int SPRITE_SIDE = 32;
    static constexpr int ATLAS_SIDE = 2048;

    struct Sprite {
        std::size_t atlas;
        engine::Rectangle region;
        engine::Point center;
        double startAngle;

        /// In radians.
        double angleAt(int frame) const { return startAngle + frame * 0.02; }
    };

    explicit SpriteField(std::size_t atlasCount);

    std::vector<engine::BitmapPtr> atlases;
    std::vector<Sprite> sprites;
};

}
