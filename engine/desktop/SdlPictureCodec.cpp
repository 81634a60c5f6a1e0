/*
 * Bitmaps carry colours multiplied by their alpha, whereas PNG files hold them straight. So
 * decode() multiplies after loading, and encodePng() divides before saving. Both encoders share
 * encode(), which checks the bitmap, wraps its pixels in a surface and collects the file in a
 * string through a small write-only stream. Decoding accepts only the two known signatures and
 * checks the header's size before SDL_image sees the bytes.
 */
#include "engine/desktop/SdlPictureCodec.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/desktop/PictureSize.hpp"
#include "engine/desktop/Sdl.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <functional>

namespace engine {
namespace {

constexpr int OPAQUE = 255;

/// SDL_image starts its decoders on first use, and not safely for two threads.
void startDecoders()
{
    // The language runs a local static's initializer once, and makes other threads wait until it
    // is done.
    [[maybe_unused]] static const int STARTED = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Replaces the colour channels of every pixel that is not opaque. Rows of four-byte pixels have no padding.
void convertTranslucent(SDL_Surface& surface, int (*convert)(int channel, int alpha))
{
    auto* pixel = static_cast<unsigned char*>(surface.pixels);
    for (const auto* end = pixel + PictureSize{surface.w, surface.h}.bytes(); pixel != end;
         pixel += PictureSize::BYTES_PER_PIXEL) {
        if (const int alpha = pixel[3]; alpha != OPAQUE) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<unsigned char>(convert(pixel[channel], alpha));
            }
        }
    }
}

int multiplyAlphaIn(int channel, int alpha)
{
    // Adding half the divisor rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
    // 100.
    return (channel * alpha + OPAQUE / 2) / OPAQUE;
}

int divideAlphaOut(int channel, int alpha)
{
    // Alpha 0 has no colour to recover and would divide by zero. The way back is not exact: 100 at
    // alpha 128 gives (25500 + 64) / 128 = 199, where 200 went in. A channel above its alpha would
    // pass 255, hence the cap.
    return alpha == 0 ? 0 : std::min(OPAQUE, (channel * OPAQUE + alpha / 2) / alpha);
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

// Takes the bitmap by value, since the surface uses its pixels without copying them and a save may
// change them in place. The caller's bitmap stays as it was.
std::string encode(Bitmap bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save)
{
    const auto size = PictureSize::checked(toUint32(bitmap.width), toUint32(bitmap.height));
    if (bitmap.pixels.size() != size.bytes()) {
        throw Error("The bitmap's pixels do not match its size");
    }
    startDecoders();
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), size.width, size.height, 32, static_cast<int>(size.rowBytes()), SDL_PIXELFORMAT_RGBA32));

    std::string file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.write = appendToString;
    // Tells the library that the stream cannot seek, as the string only grows at its end.
    stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
    if (!surface || save(surface.get(), &stream) != 0) {
        throw sdlError("Cannot encode the picture");
    }
    return file;
}

}

Bitmap SdlPictureCodec::decode(std::string_view bytes) const
{
    if (!isPng(bytes) && !isJpeg(bytes)) {
        throw Error("The picture is neither a PNG nor a JPEG");
    }
    const PictureSize size = isPng(bytes) ? PictureSize::ofPng(bytes) : PictureSize::ofJpeg(bytes);

    startDecoders();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), clampToInt(static_cast<double>(bytes.size())));
    // SDL_TRUE has the library close the stream, whether loading succeeds or fails.
    const SdlSurface loaded(IMG_LoadTyped_RW(stream, SDL_TRUE, isPng(bytes) ? "PNG" : "JPG"));
    const SdlSurface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    // The copy below takes as many bytes as the header's size calls for, so a surface of another
    // size must not get through.
    if (!rgba || PictureSize{rgba->w, rgba->h} != size) {
        throw sdlError("Cannot decode the picture");
    }
    convertTranslucent(*rgba, multiplyAlphaIn);
    return {size.width, size.height, std::string(static_cast<const char*>(rgba->pixels), size.bytes())};
}

std::string SdlPictureCodec::encodeJpeg(const Bitmap& bitmap, int quality) const
{
    return encode(bitmap, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        // The stream lives on encode()'s stack and has no close function, so the library is told
        // not to close it. Colours go out still multiplied by alpha, so translucent pixels look as
        // if laid over black.
        return IMG_SaveJPG_RW(surface, stream, SDL_FALSE, std::clamp(quality, 1, 100));
    });
}

std::string SdlPictureCodec::encodePng(const Bitmap& bitmap) const
{
    return encode(bitmap, [](SDL_Surface* surface, SDL_RWops* stream) {
        convertTranslucent(*surface, divideAlphaOut);
        return IMG_SavePNG_RW(surface, stream, SDL_FALSE);
    });
}

}
