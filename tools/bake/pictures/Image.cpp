/*
 * Converts between SVG text, compressed textures, PNG and one layout of pixels in memory. SVG is
 * rendered by librsvg through a canvas that draws on the image's own pixels. Both outputs unpack
 * the pixels through one shared routine and differ in how they treat the colour channels. What
 * cannot be rendered, unpacked or written is thrown as an `Error`.
 */
#include "tools/bake/pictures/Image.hpp"

#include "tools/bake/pictures/Canvas.hpp"
#include "tools/bake/support/Error.hpp"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>

namespace bake {

namespace {

constexpr std::string_view TEXTURE_MAGIC = "RHTX";
// Four bytes of magic, then the width at 4 and the height at 8. The zlib stream starts right
// after.
constexpr size_t TEXTURE_HEADER_SIZE = 12;

uint32_t alphaOf(uint32_t pixel)
{
    return pixel >> 24;
}

/// Four bytes a pixel, with each colour channel passed through `convert(channel, alpha)`.
template <typename Convert>
Bytes toRgba(const Image& image, Convert convert)
{
    Bytes bytes(image.pixels.size() * 4, '\0');
    char* out = bytes.data();
    for (const uint32_t pixel : image.pixels) {
        for (const int shift : {16, 8, 0}) {
            *out++ = static_cast<char>(convert(pixel >> shift & 0xFF, alphaOf(pixel)));
        }
        *out++ = static_cast<char>(alphaOf(pixel));
    }
    return bytes;
}

}

Image Image::clear(int width, int height)
{
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
}

Image Image::fromSvg(const std::string& svg, int width, int height)
{
    Image image = clear(width, height);
    const Canvas canvas(image);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* failure = nullptr;
    const Handle<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    if (!document || !rsvg_handle_render_document(document.get(), canvas.pen(), &viewport, &failure)) {
        // The error is ours to free, which happens once its message is in the exception.
        const Handle<GError, g_error_free> owned(failure);
        throw Error("librsvg: {}", owned->message);
    }
    return image;
}

Image Image::fromTexture(std::string_view bytes)
{
    Image image = clear(static_cast<int>(readLittleEndian(bytes, 4)), static_cast<int>(readLittleEndian(bytes, 8)));
    const Bytes rgba = inflated(bytes.substr(TEXTURE_HEADER_SIZE));
    // The loop below takes four bytes for each pixel without looking at the length again, so the
    // two must agree here.
    if (rgba.size() != image.pixels.size() * 4) {
        throw Error("a texture is damaged");
    }
    const auto* in = reinterpret_cast<const uint8_t*>(rgba.data());
    for (uint32_t& pixel : image.pixels) {
        // Alpha is widened first, because a byte shifted by 24 as a plain `int` could run into the
        // sign bit.
        pixel = uint32_t{in[3]} << 24 | in[0] << 16 | in[1] << 8 | in[2];
        in += 4;
    }
    return image;
}

Box Image::paintedBox() const
{
    // The box starts inside out, and `right` and `bottom` lie one past the last painted pixel. A
    // lone pixel at 3, 5 gives left 3 and right 4, so a width of 1. `right` stays 0 only if
    // nothing is painted.
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaOf(at(x, y)) != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

bool Image::isOpaque() const
{
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return alphaOf(pixel) == 0xFF; });
}

Bytes Image::toTexture() const
{
    Bytes bytes(TEXTURE_MAGIC);
    appendLittleEndian(bytes, width);
    appendLittleEndian(bytes, height);
    // In premultiplied pixels no channel may exceed its alpha, and the minimum enforces that.
    return bytes + deflated(toRgba(*this, [](uint32_t channel, uint32_t alpha) { return std::min(channel, alpha); }));
}

Bytes Image::toPng() const
{
    const Bytes rgba = toRgba(*this, [](uint32_t channel, uint32_t alpha) {
        // Undoes the premultiplying, rounded to the nearest: channel 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. Clear pixels are handled apart, as they would divide by zero.
        return alpha == 0 ? 0 : std::min((channel * 255 + alpha / 2) / alpha, 255U);
    });
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw Error("libpng: {}", png.message);
    }
    // The size was an upper bound until libpng replaced it with the length it wrote.
    bytes.resize(size);
    return bytes;
}

}
