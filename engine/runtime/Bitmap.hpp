#pragma once

#include <memory>
#include <string>

namespace engine {

/// A picture in memory: rows from the top, four bytes a pixel, RGBA with the alpha multiplied in.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::string pixels;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}
