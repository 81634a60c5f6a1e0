#include "engine/desktop/PictureSize.hpp"

#include "engine/desktop/Bytes.hpp"
#include "engine/runtime/PictureCodec.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::size_t PNG_WIDTH_OFFSET = 16;
constexpr std::uint32_t JPEG_MARKER_START = 0xFF;

/// The start-of-frame markers, which share their range with three of other meanings.
bool startsJpegFrame(std::uint32_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// A decoder skips the others in its own way, and might then find another frame than the one checked here.
bool hasJpegLength(std::uint32_t marker)
{
    return marker >= 0xC0 && (marker < 0xD0 || marker > 0xDA);
}

}

PictureSize PictureSize::checked(std::uint32_t width, std::uint32_t height)
{
    constexpr std::uint32_t LIMIT = PictureCodec::MAX_SIDE;
    if (width == 0 || height == 0 || width > LIMIT || height > LIMIT) {
        throw Error(fmt::format("A picture of {} by {} pixels is not supported", width, height));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

PictureSize PictureSize::ofPng(std::string_view bytes)
{
    const PictureSize size =
        checked(bigEndianAt(bytes, PNG_WIDTH_OFFSET, 4), bigEndianAt(bytes, PNG_WIDTH_OFFSET + 4, 4));
    if (bytes.substr(PNG_WIDTH_OFFSET - 4, 4) != "IHDR") {
        throw Error("The PNG is damaged");
    }
    return size;
}

PictureSize PictureSize::ofJpeg(std::string_view bytes)
{
    for (std::size_t at = 2;;) {
        if (at >= bytes.size()) {
            throw Error("The JPEG is cut short before its frame header");
        }
        // A decoder steps over stray bytes in a way of its own, only warning of them, and might then find another
        // frame than the one checked here. So bytes that begin no part are refused here, as long as no frame is met.
        if (byteAt(bytes, at) != JPEG_MARKER_START) {
            // Counted from 1, as the other readers count.
            throw Error(fmt::format("The JPEG is damaged: stray bytes at byte {}, before its frame header", at + 1));
        }
        const std::uint32_t marker = byteAt(bytes, at + 1);
        if (marker == JPEG_MARKER_START) {
            ++at;
        } else if (startsJpegFrame(marker)) {
            return checked(bigEndianAt(bytes, at + 7, 2), bigEndianAt(bytes, at + 5, 2));
        } else if (hasJpegLength(marker)) {
            at += 2 + bigEndianAt(bytes, at + 2, 2);
        } else {
            throw Error(fmt::format("The JPEG is damaged: a part of kind {:02X} before its frame header", marker));
        }
    }
}

bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1A\n");
}

bool isJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xD8\xFF");
}

}
