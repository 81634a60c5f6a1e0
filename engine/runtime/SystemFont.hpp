#pragma once

#include "engine/runtime/Bitmap.hpp"

#include <string_view>

namespace engine {

/// The device's own font, for text in any script. Sizes are in pixels.
class SystemFont {
public:
    virtual ~SystemFont() = default;

    virtual int lineHeight(int size) = 0;
    virtual int measure(std::string_view line, int size) = 0;

    /// One line in white on a clear ground, as wide as `measure` says (up to a texture's limit) and one line high.
    virtual Bitmap render(std::string_view line, int size) = 0;
};

}
