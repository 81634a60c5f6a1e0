#pragma once

#include "engine/runtime/DrawList.hpp"

namespace engine {

/// The shader programs of one context, each compiled when it is first needed. There is one for every number of
/// textures, with and without a colour matrix, since a software renderer pays for every sampler at every pixel.
class GlPrograms {
public:
    /// The shaders' inputs.
    enum Attribute : unsigned { Position, TextureCoordinates, Color, TextureSlot };

    /// Makes the program current. Its samplers are the first texture units.
    void use(std::size_t textureCount, const ColorMatrix* matrix, const DrawList& frame);

private:
    struct Program {
        unsigned name = 0;
        int stageSize = -1;
        int colorFactors = -1;
        int colorOffsets = -1;
    };

    static Program build(std::size_t textureCount, bool withMatrix);

    std::array<std::array<Program, 2>, DrawBatch::MAX_TEXTURES + 1> _programs;
};

}
