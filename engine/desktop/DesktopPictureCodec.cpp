/*
 * Reads and writes pictures, telling PNG from JPEG by their content. Bitmaps hold colours already
 * multiplied by alpha while PNG files hold them straight, so decoding a PNG multiplies and
 * encoding one divides, through tables built on first use.
 */
#include "engine/desktop/DesktopPictureCodec.hpp"

#include "engine/core/Error.hpp"
#include "engine/desktop/Jpeg.hpp"
#include "engine/desktop/PictureSize.hpp"
#include "engine/desktop/Png.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int OPAQUE = 255;

int multiplyAlphaIn(int channel, int alpha)
{
    // Half the divisor is added to round to the nearest: 200 at alpha 128 gives (25600 + 127) /
    // 255 = 100.
    return (channel * alpha + OPAQUE / 2) / OPAQUE;
}

int divideAlphaOut(int channel, int alpha)
{
    // Rounding loses a little, as that 100 comes back as (25500 + 64) / 128 = 199. The minimum
    // catches a channel greater than its alpha, which would overflow a byte, and alpha 0 leaves no
    // colour to restore.
    return alpha == 0 ? 0 : std::min(OPAQUE, (channel * OPAQUE + alpha / 2) / alpha);
}

/// What a conversion gives for every alpha and channel, so that a pass over 16 million pixels is no more than a look-up
/// for each byte, whatever the build counts and checks.
using ConversionTable = std::array<std::array<unsigned char, OPAQUE + 1>, OPAQUE + 1>;

template <int (*CONVERT)(int channel, int alpha)>
const ConversionTable& tableOf()
{
    // The language guards the first use of a static local, so threads that decode at once share
    // one finished table.
    static const ConversionTable table = [] {
        ConversionTable converted{};
        for (int alpha = 0; alpha <= OPAQUE; ++alpha) {
            for (int channel = 0; channel <= OPAQUE; ++channel) {
                converted[alpha][channel] =
                    static_cast<unsigned char>(alpha == OPAQUE ? channel : CONVERT(channel, alpha));
            }
        }
        return converted;
    }();
    return table;
}

/// Replaces the colour channels of every pixel that is not opaque.
template <int (*CONVERT)(int channel, int alpha)>
void convertTranslucent(std::string& pixels)
{
    const ConversionTable& table = tableOf<CONVERT>();
    auto* pixel = reinterpret_cast<unsigned char*>(pixels.data());
    // A trailing part of a pixel is left out, or the loop would step over the end.
    const unsigned char* const end = pixel + (pixels.size() - pixels.size() % PictureSize::BYTES_PER_PIXEL);
    for (; pixel != end; pixel += PictureSize::BYTES_PER_PIXEL) {
        const auto& converted = table[pixel[3]];
        pixel[0] = converted[pixel[0]];
        pixel[1] = converted[pixel[1]];
        pixel[2] = converted[pixel[2]];
    }
}

}

Bitmap DesktopPictureCodec::decode(std::string_view bytes) const
{
    if (isPng(bytes)) {
        Bitmap bitmap = decodePng(bytes);
        convertTranslucent<multiplyAlphaIn>(bitmap.pixels);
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
    convertTranslucent<divideAlphaOut>(straight.pixels);
    return engine::encodePng(straight);
}

}
