/*
 * Decoding takes the size from the header first, so that an unsupported picture is refused before
 * a context or pixels are set aside. The limits and checksum rules are then set on the context,
 * the pixels are decoded into a bitmap of that size, and the remaining chunks are read. Encoding
 * goes the other way into a buffer that the library allocates. Each library status passes through
 * check(), which turns a failure into an Error, while owning pointers free the context and buffer
 * on every way out.
 */
#include "engine/desktop/Png.hpp"

#include "engine/core/Error.hpp"
#include "engine/desktop/Owned.hpp"
#include "engine/desktop/PictureSize.hpp"
#include "engine/runtime/PictureCodec.hpp"

#include <fmt/core.h>
#include <spng.h>

#include <cstdlib>

namespace engine {
namespace {

using PngContext = Owned<spng_ctx, spng_ctx_free>;

/// What the text, colour profile and other chunks beside the pixels may take up in memory, inflated, all together
/// and each. The pixels' own chunks are not held, and have no limit but the picture's size.
constexpr std::size_t ANCILLARY_MEMORY = std::size_t{4} * 1024 * 1024;

void check(int status, std::string_view failure)
{
    if (status != SPNG_OK) {
        throw Error(fmt::format("{}: {}", failure, spng_strerror(status)));
    }
}

PngContext makeContext(int flags)
{
    PngContext context(spng_ctx_new(flags));
    if (!context) {
        throw Error("Cannot start the PNG library");
    }
    return context;
}

}

Bitmap decodePng(std::string_view bytes)
{
    const PictureSize size = PictureSize::ofPng(bytes);
    const PngContext context = makeContext(0);
    spng_ctx* png = context.get();
    constexpr auto LIMIT = static_cast<std::uint32_t>(PictureCodec::MAX_SIDE);
    check(spng_set_image_limits(png, LIMIT, LIMIT), "Cannot limit the PNG");
    check(spng_set_chunk_limits(png, ANCILLARY_MEMORY, ANCILLARY_MEMORY), "Cannot limit the PNG");
    check(spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_ERROR), "Cannot check the PNG");
    // The library reads straight from these bytes, which must stay in place until the last chunk
    // is decoded.
    check(spng_set_png_buffer(png, bytes.data(), bytes.size()), "Cannot read the PNG");

    constexpr auto FORMAT = SPNG_FMT_RGBA8;
    std::size_t length = 0;
    check(spng_decoded_image_size(png, FORMAT, &length), "The PNG is damaged");
    // The library works out the length from the header as it reads it. A picture of 10 by 5 must
    // give 10 * 4 * 5 = 200 bytes, or the bitmap's size and pixels would disagree.
    if (length != size.bytes()) {
        throw Error("The PNG is damaged: its pixels do not match its size");
    }
    Bitmap bitmap{size.width, size.height, std::string(length, '\0')};
    // The flag applies a tRNS chunk, so transparency given by palette or by a key colour ends up
    // in the alpha channel too.
    check(spng_decode_image(png, bitmap.pixels.data(), length, FORMAT, SPNG_DECODE_TRNS), "The PNG is damaged");
    // The chunks after the pixels, up to the end, must be whole too.
    check(spng_decode_chunks(png), "The PNG is damaged");
    return bitmap;
}

std::string encodePng(const Bitmap& straight)
{
    // A negative side becomes 0 and is refused as such, rather than wrapping round to a huge
    // unsigned number.
    const PictureSize size = PictureSize::checked(static_cast<std::uint32_t>(std::max(straight.width, 0)),
                                                  static_cast<std::uint32_t>(std::max(straight.height, 0)));
    if (straight.pixels.size() != size.bytes()) {
        throw Error("The bitmap's pixels do not match its size");
    }
    const PngContext context = makeContext(SPNG_CTX_ENCODER);
    spng_ctx* png = context.get();
    check(spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1), "Cannot encode the picture");
    spng_ihdr header{.width = static_cast<std::uint32_t>(size.width),
                     .height = static_cast<std::uint32_t>(size.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    check(spng_set_ihdr(png, &header), "Cannot encode the picture");
    // The format says that the pixels are already laid out as the header describes, and finalizing
    // writes the closing chunk, without which the file would be incomplete.
    check(spng_encode_image(png, straight.pixels.data(), straight.pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE),
          "Cannot encode the picture");

    std::size_t length = 0;
    int status = SPNG_OK;
    // The buffer passes to the caller, who frees it with free(), apart from the context.
    const Owned<void, std::free> file(spng_get_png_buffer(png, &length, &status));
    check(file ? status : SPNG_EINTERNAL, "Cannot encode the picture");
    return {static_cast<const char*>(file.get()), length};
}

}
