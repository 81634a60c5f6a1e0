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

/// How much of a text its box can show. It counts the rows that the glyphs would fill at the smallest size that the
/// layout may give them, breaking them anywhere, and a text that the box holds within that many rows is laid out as it
/// is. One that does not shrink may run out of its box, and is given as many rows again. Whatever comes after could
/// only be drawn outside the box, or shrunk past reading, so a text of a million letters costs what one costs that
/// fills the box.
class TextCapacity {
public:
    TextCapacity(const TextStyle& style, int size);

    /// No more can be taken than this, since no glyph counts as narrower than a thin letter.
    std::size_t mostCharacters() const { return _mostCharacters; }

    /// Counts the glyph in, or says that the box is full without it.
    bool take(const Glyph& glyph);

private:
    const TextStyle& _style;
    double _scale;
    std::size_t _rows;
    std::size_t _mostCharacters;
    std::size_t _row = 0;
    double _rowWidth = 0;
    bool _rowBegun = false;
};

}
