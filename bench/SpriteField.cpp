/*
 * Makes the field that both renderers draw: atlases full of discs, and sprites with a random cell,
 * place and starting angle.
 */
#include "bench/SpriteField.hpp"

#include "engine/core/Random.hpp"

#include <numbers>

namespace bench {

using namespace engine;

namespace {

/// A disc in every cell.
BitmapPtr makeAtlas(Random& random)
{
    constexpr int SIDE = SpriteField::ATLAS_SIDE;
    constexpr int CELL = SpriteField::SPRITE_SIDE;
    // A radius of 15 in a cell of 32 leaves a clear rim, so smooth scaling does not pick up the
    // neighbouring disc.
    const Circle disc{{CELL / 2.0, CELL / 2.0}, CELL / 2.0 - 1};
    const auto blue = static_cast<char>(random.nextBits());

    Bitmap atlas{SIDE, SIDE};
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            if (disc.contains({x % CELL + 0.5, y % CELL + 0.5})) {
                atlas.pixels += {static_cast<char>(x), static_cast<char>(y), blue, '\xFF'};
            } else {
                atlas.pixels.append(PictureSize::BYTES_PER_PIXEL, '\0');
            }
        }
    }
    return std::make_shared<Bitmap>(std::move(atlas));
}

}

SpriteField::SpriteField(std::size_t atlasCount)
{
    // The fixed seed gives every run and process the same field.
    Random random(1);
    while (atlases.size() < atlasCount) {
        atlases.push_back(makeAtlas(random));
    }
    const auto anyCell = [&] { return static_cast<double>(random.below(ATLAS_SIDE / SPRITE_SIDE) * SPRITE_SIDE); };
    while (sprites.size() < SPRITE_COUNT) {
        // Taking the atlases in turn means that, with four, no two sprites drawn in succession
        // share one. The count must be at least 1, as it is the divisor.
        sprites.push_back({.atlas = sprites.size() % atlasCount,
                           .region = {anyCell(), anyCell(), SPRITE_SIDE, SPRITE_SIDE},
                           .center = {random.between(0, SCREEN.width), random.between(0, SCREEN.height)},
                           .startAngle = random.between(0, 2 * std::numbers::pi)});
    }
}

}
