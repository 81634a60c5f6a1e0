#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class GpuTexture;

struct DrawVertex {
    /// Stage pixels from the top left, after any perspective division.
    float x = 0;
    float y = 0;

    /// The perspective divisor, needed to map the texture correctly; 1 for flat geometry.
    float w = 1;

    float u = 0;
    float v = 0;

    /// RGBA with the alpha multiplied in. It is multiplied with the texel.
    std::array<std::uint8_t, 4> color{};

    /// Which of the batch's textures is sampled.
    float textureSlot = 0;

    bool operator==(const DrawVertex&) const = default;
};

/// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255, for colours without their alpha
/// multiplied in.
using ColorMatrix = std::array<float, 20>;

/// Stage pixels from the top left.
struct ClipRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ClipRectangle&) const = default;
};

enum class DrawMode : std::uint8_t {
    Blended,
    Opaque,
    /// These two write no colour: they raise or lower the stencil value by one.
    RaiseStencil,
    LowerStencil,
};

/// What the triangles of one batch have in common, apart from their textures.
struct DrawState {
    DrawMode mode = DrawMode::Blended;

    /// Only pixels whose stencil value equals this are touched. Plain drawing at 0 needs no stencil test.
    int stencilLevel = 0;
    std::optional<ClipRectangle> clip;

    /// An index into the list's colour matrices.
    std::optional<std::size_t> colorMatrix;

    bool operator==(const DrawState&) const = default;
};

/// One draw call.
struct DrawBatch {
    static constexpr std::size_t MAX_TEXTURES = 4;

    DrawState state;

    /// With no texture at all, the vertex colours are drawn as they are.
    std::array<GpuTexture*, MAX_TEXTURES> textures{};
    std::size_t textureCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    bool operator==(const DrawBatch&) const = default;
};

/// One frame, ready for the GPU: triangles of either winding, drawn in order on black.
struct DrawList {
    int width = 0;
    int height = 0;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
    std::vector<ColorMatrix> colorMatrices;

    bool operator==(const DrawList&) const = default;
};

}
