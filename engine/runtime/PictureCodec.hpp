#pragma once

#include "engine/runtime/Bitmap.hpp"

#include <string_view>

namespace engine {

/// Turns picture files into bitmaps and back.
class PictureCodec {
public:
    static constexpr int MAX_SIDE = 4096;

    virtual ~PictureCodec() = default;

    /// Reads a PNG or a JPEG. Throws an Error for anything else, for a file that is damaged or cut short, and for a
    /// picture that is larger than the limit.
    virtual Bitmap decode(std::string_view bytes) const = 0;

    /// The quality runs from 1 to 100.
    virtual std::string encodeJpeg(const Bitmap& bitmap, int quality) const = 0;
    virtual std::string encodePng(const Bitmap& bitmap) const = 0;
};

}
