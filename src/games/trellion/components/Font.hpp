#pragma once

#include <string_view>

namespace reelhaven {

/// A bitmap font. The picture of a character is named by the prefix and the character's code in decimal.
struct Font {
    std::string_view resourcePrefix;
    std::string_view atlasName;

    /// Texture pixels added to every glyph's advance.
    double tracking = 0;

    /// Moves every glyph up, whatever the size.
    double offsetY = 0;

    /// The line height in texture pixels.
    double defaultHeight = 0;

    bool operator==(const Font&) const = default;
};

inline constexpr Font NullFont;

}
