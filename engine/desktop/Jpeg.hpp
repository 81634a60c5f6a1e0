#pragma once

#include "engine/runtime/Bitmap.hpp"

#include <string_view>

// JPEG files by libjpeg, held to the rule that a file which has lost pixels is refused rather than patched up.
// Pixels are RGBA, and always opaque.
namespace engine {

/// Throws an Error for a file that is damaged, cut short or larger than the codec's limit.
Bitmap decodeJpeg(std::string_view bytes);

/// The quality runs from 1 to 100. The alpha channel is left out.
std::string encodeJpeg(const Bitmap& bitmap, int quality);

}
