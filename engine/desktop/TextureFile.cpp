/*
 * Turns texture bytes into a size or a bitmap, choosing the format by the leading bytes. The work
 * runs inside parse(), which adds the path to an Error's message. size() reads just the header,
 * while decode() reads the whole file and goes through decodeTexture().
 */
#include "engine/desktop/TextureFile.hpp"

#include "engine/core/Zlib.hpp"
#include "engine/desktop/Bytes.hpp"
#include "engine/desktop/DesktopPictureCodec.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::string_view MAGIC = "RHTX";
// Magic, width and height take 4 bytes each.
constexpr std::size_t PIXELS_OFFSET = 12;
// Enough for a PNG, whose sides end at byte 24: signature 8, chunk head 8, width 4, height 4.
constexpr std::size_t LONGEST_HEADER = 24;

PictureSize sizeIn(std::string_view bytes)
{
    if (isPng(bytes)) {
        return PictureSize::ofPng(bytes);
    }
    if (!bytes.starts_with(MAGIC)) {
        throw Error("Unknown format");
    }
    return PictureSize::checked(littleEndianAt(bytes, MAGIC.size(), 4), littleEndianAt(bytes, MAGIC.size() + 4, 4));
}

Bitmap bitmapIn(std::string_view bytes)
{
    if (isPng(bytes)) {
        return DesktopPictureCodec().decode(bytes);
    }
    const PictureSize size = sizeIn(bytes);
    Bitmap bitmap{size.width, size.height, inflate(bytes.substr(PIXELS_OFFSET), size.bytes())};
    // Keeps the pixel buffer in step with the sides when the stream holds too little.
    if (bitmap.pixels.size() != size.bytes()) {
        throw Error("Pixels are missing");
    }
    return bitmap;
}

template <typename Result>
Result parse(Result (*parser)(std::string_view), std::string_view bytes, const std::string& path)
{
    try {
        return parser(bytes);
    } catch (const Error& error) {
        throw Error(fmt::format("Cannot use the texture {}: {}", path, error.message()));
    }
}

}

PictureSize TextureFile::size() const
{
    return parse(sizeIn, folder.read(path, LONGEST_HEADER), path);
}

BitmapPtr TextureFile::decode() const
{
    return decodeTexture(folder.read(path), path);
}

BitmapPtr decodeTexture(std::string_view bytes, const std::string& path)
{
    return std::make_shared<Bitmap>(parse(bitmapIn, bytes, path));
}

}
