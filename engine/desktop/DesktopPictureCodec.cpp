#include "engine/desktop/DesktopPictureCodec.hpp"

#include "engine/core/Error.hpp"
#include "engine/desktop/Jpeg.hpp"
#include "engine/desktop/PictureSize.hpp"
#include "engine/desktop/Png.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr int OPAQUE = 255;

/// Replaces the colour channels of every pixel that is not opaque.
void convertTranslucent(std::string& pixels, int (*convert)(int channel, int alpha))
{
    for (std::size_t at = 0; at + PictureSize::BYTES_PER_PIXEL <= pixels.size(); at += PictureSize::BYTES_PER_PIXEL) {
        if (const int alpha = static_cast<unsigned char>(pixels[at + 3]); alpha != OPAQUE) {
            for (std::size_t channel = at; channel < at + 3; ++channel) {
                pixels[channel] = static_cast<char>(convert(static_cast<unsigned char>(pixels[channel]), alpha));
            }
        }
    }
}

int multiplyAlphaIn(int channel, int alpha)
{
    return (channel * alpha + OPAQUE / 2) / OPAQUE;
}

int divideAlphaOut(int channel, int alpha)
{
    return alpha == 0 ? 0 : std::min(OPAQUE, (channel * OPAQUE + alpha / 2) / alpha);
}

}

Bitmap DesktopPictureCodec::decode(std::string_view bytes) const
{
    if (isPng(bytes)) {
        Bitmap bitmap = decodePng(bytes);
        convertTranslucent(bitmap.pixels, multiplyAlphaIn);
        return bitmap;
    }
    if (isJpeg(bytes)) {
        return decodeJpeg(bytes);
    }
    throw Error("The picture is neither a PNG nor a JPEG");
}

std::string DesktopPictureCodec::encodeJpeg(const Bitmap& bitmap, int quality) const
{
    return engine::encodeJpeg(bitmap, quality);
}

std::string DesktopPictureCodec::encodePng(const Bitmap& bitmap) const
{
    Bitmap straight = bitmap;
    convertTranslucent(straight.pixels, divideAlphaOut);
    return engine::encodePng(straight);
}

}
