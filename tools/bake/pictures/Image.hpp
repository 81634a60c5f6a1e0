#pragma once

#include "tools/bake/support/Bytes.hpp"

#include <vector>

namespace bake {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied pixels as 0xAARRGGBB, top row first, which is also how cairo keeps them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    static Image clear(int width, int height);
    static Image fromSvg(const std::string& svg, int width, int height);
    static Image fromTexture(std::string_view bytes);

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The smallest box around all that is not clear. It is empty for a clear image.
    Box paintedBox() const;
    bool isOpaque() const;

    /// The .atf form: "RHTX", width, height, and a zlib stream of premultiplied RGBA.
    Bytes toTexture() const;
    Bytes toPng() const;
};

}
