#pragma once

#include "engine/display/Texture.hpp"
#include "games/trellion/components/Font.hpp"

#include <optional>
#include <vector>

namespace reelhaven {

/// How a text is set in its box.
struct TextStyle {
    Font font;
    int width = 0;
    int height = 0;
    engine::HAlign hAlign = engine::HAlign::Left;
    engine::VAlign vAlign = engine::VAlign::Top;
    bool multiline = true;
    bool autoScale = false;
    double rowSpacing = 0.9;

    /// The width that every digit takes, in texture pixels, if they are to be alike.
    std::optional<double> digitCell;
};

/// One character of a text. Without a texture it is a blank.
struct Glyph {
    char16_t character = 0;
    engine::TexturePtr texture;

    engine::Point position;
    double scale = 1;
    std::size_t row = 0;

    engine::Rectangle bounds() const;
};

/// Gives each glyph its row, place and scale, for a text size in points.
void layOutText(std::vector<Glyph>& glyphs, const TextStyle& style, int size);

}
