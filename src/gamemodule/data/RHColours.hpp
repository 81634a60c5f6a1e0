#pragma once

#include "engine/display/Color.hpp"

/// The game's text colours. Its black is a dark violet.
namespace reelhaven::RHColours {

inline constexpr engine::Color BLACK = 0x2A2041;
inline constexpr engine::Color DARK_PINK = 0x871C51;
inline constexpr engine::Color BRIGHT_PINK = 0xFF55A5;
inline constexpr engine::Color YELLOW = 0xFFC926;
inline constexpr engine::Color WHITE = 0xFFFFFF;
inline constexpr engine::Color GREY = 0xCACACA;
inline constexpr engine::Color BLUE = 0x7396FF;

}
