#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A picture's size as its file's header gives it, so that it is checked before any memory is set aside.
struct PictureSize {
    static constexpr int BYTES_PER_PIXEL = 4;

    int width = 0;
    int height = 0;

    /// All three throw an Error for a side that is 0 or above the codec's limit.
    static PictureSize checked(std::uint32_t width, std::uint32_t height);
    static PictureSize ofPng(std::string_view bytes);
    static PictureSize ofJpeg(std::string_view bytes);

    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * BYTES_PER_PIXEL; }
    std::size_t bytes() const { return rowBytes() * static_cast<std::size_t>(height); }

    bool operator==(const PictureSize&) const = default;
};

bool isPng(std::string_view bytes);
bool isJpeg(std::string_view bytes);

}
