#pragma once

#include "engine/runtime/Bitmap.hpp"

#include <string_view>

// PNG files by libspng, which refuses a file that is cut short or damaged. Pixels are RGBA with straight alpha.
namespace engine {

/// Throws an Error for a file that is damaged, cut short or larger than the codec's limit.
Bitmap decodePng(std::string_view bytes);

std::string encodePng(const Bitmap& straight);

}
