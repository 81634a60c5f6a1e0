#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "games/trellion/components/TextLayout.hpp"

#include <map>

namespace reelhaven {

/// Text in a bitmap font, one image per character, laid out in a box. It may show pictures, see InlineAssetTag.
/// Its `width` and `height` are those of the drawn text; the box is `designedWidth` by `designedHeight`.
class TextFieldOrvane : public engine::Sprite {
public:
    /// The picture of one tag.
    struct ImageData {
        std::string asset;
        engine::ImagePtr image;
    };

    explicit TextFieldOrvane(const Font& font, double width = 500, double height = 200, int size = 20,
                             bool multiline = true, bool autoSize = false, engine::Color color = engine::WHITE);

    /// As it was set, with its tags.
    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    const Font& font() const { return _style.font; }
    void setFont(const Font& font);
    int fontSize() const { return _size; }
    void setFontSize(int size) { change(_size, size); }

    /// Fractions are cut off.
    int designedWidth() const { return _style.width; }
    int designedHeight() const { return _style.height; }
    void setDesignedWidth(double width);
    void setDesignedHeight(double height);

    engine::HAlign hAlign() const { return _style.hAlign; }
    void setHAlign(engine::HAlign align) { change(_style.hAlign, align); }
    engine::VAlign vAlign() const { return _style.vAlign; }
    void setVAlign(engine::VAlign align) { change(_style.vAlign, align); }
    void center();

    bool multiline() const { return _style.multiline; }
    void setMultiline(bool multiline) { change(_style.multiline, multiline); }
    bool autoSize() const { return _autoSize; }

    /// Shrinks the text until it fits the box.
    bool autoScale() const { return _style.autoScale; }
    void setAutoScale(bool autoScale) { change(_style.autoScale, autoScale); }

    /// Tints the glyphs, and not the pictures.
    engine::Color color() const { return _color; }
    void setColor(engine::Color color);

    bool monospaceNumbers() const { return _monospaceNumbers; }
    void setMonospaceNumbers(bool monospace) { change(_monospaceNumbers, monospace); }
    double rowSpacing() const { return _style.rowSpacing; }
    void setRowSpacing(double factor) { change(_style.rowSpacing, factor); }
    bool debugBackground() const { return _debugBackground; }
    void setDebugBackground(bool shown) { change(_debugBackground, shown); }

    /// The atlas whose "0" gives the width of monospaced digits.
    void setAtlasName(std::string_view atlasName) { change(_atlasName, std::string(atlasName)); }

    const std::vector<ImageData>& assets() const { return _assets; }
    void setAssets(std::vector<ImageData> assets) { _assets = std::move(assets); }

    /// Tints every occurrence, until the next layout or change of colour.
    void setSubstringColor(std::string_view substring, engine::Color color);

    /// One rectangle for each row of each occurrence, moved by the field's position. None if it never occurs.
    std::optional<std::vector<engine::Rectangle>> getSubstringAreas(std::string_view substring) const;

    /// A touchable field is hit anywhere in its box.
    Node* hitTest(engine::Point point) override;
    std::string shownText() const override { return _text; }

protected:
    /// Lays out a text whose tags have been replaced by markers.
    virtual void addLetters(std::u16string_view characters, int size);

private:
    /// What stands at one position of the text. A blank has no image.
    struct Letter {
        engine::ImagePtr image;
        std::size_t row = 0;
        bool isPicture = false;
    };

    template <typename Value>
    void change(Value& setting, const Value& value)
    {
        setting = value;
        layOut();
    }

    void layOut();
    /// As many as the box can show.
    std::vector<Glyph> glyphsOf(std::u16string_view characters, int size) const;

    /// A character that the bitmap font lacks, drawn in the device's font as one of the font's glyphs.
    engine::TexturePtr deviceGlyph(char16_t character) const;
    std::optional<double> digitCell() const;

    /// The letters of each occurrence.
    std::vector<std::vector<Letter>> occurrencesOf(std::string_view substring) const;

    TextStyle _style;
    std::string _atlasName;
    std::string _text;
    int _size;
    engine::Color _color;
    bool _autoSize;
    bool _monospaceNumbers = false;
    bool _debugBackground = false;
    std::vector<ImageData> _assets;
    std::vector<Letter> _letters;
    mutable std::map<char16_t, engine::TexturePtr> _deviceGlyphs;
};

using TextFieldPtr = std::shared_ptr<TextFieldOrvane>;

}
