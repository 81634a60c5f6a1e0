#pragma once

#include "engine/desktop/PackageFolder.hpp"
#include "engine/desktop/PictureSize.hpp"
#include "engine/runtime/Bitmap.hpp"

namespace engine {

/// A packaged texture: a PNG, or "RHTX", the width and the height as little-endian 32-bit numbers and one zlib stream
/// of a bitmap's pixels. It may be read from any thread. Failures are Errors that name the path.
struct TextureFile {
    PackageFolder folder;
    std::string path;

    /// Reads no more than the header.
    PictureSize size() const;
    BitmapPtr decode() const;
};

/// The pixels of a texture file that has been read already. Failures are Errors that name the path.
BitmapPtr decodeTexture(std::string_view bytes, const std::string& path);

}
