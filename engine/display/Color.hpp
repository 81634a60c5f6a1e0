#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// 0xRRGGBB. As a tint it is multiplied into a texture, so white leaves that as it is.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// The colour matrix that changes the saturation: -1 gives grey, 0 changes nothing.
std::array<float, 20> saturationMatrix(float change);

}
