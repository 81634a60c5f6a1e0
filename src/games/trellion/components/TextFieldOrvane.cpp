#include "games/trellion/components/TextFieldOrvane.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "games/trellion/components/InlineAssetTag.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/MissingAssets.hpp"

#include <utility>

namespace reelhaven {
namespace {

constexpr double DIGIT_CELL_SHARE = 0.9;
constexpr engine::Color DEBUG_COLOR = 0xFF0000;

std::string glyphName(const Font& font, char16_t character)
{
    return std::string(font.resourcePrefix) + std::to_string(character);
}

}

TextFieldOrvane::TextFieldOrvane(const Font& font, double width, double height, int size, bool multiline, bool autoSize,
                                 engine::Color color)
    : _style{.font = font, .width = engine::toInt32(width), .height = engine::toInt32(height), .multiline = multiline}
    , _atlasName(font.atlasName)
    , _size(size)
    , _color(color)
    , _autoSize(autoSize)
{
    setTouchable(false);
}

void TextFieldOrvane::setText(std::string_view text)
{
    change(_text, std::string(text));
}

void TextFieldOrvane::setDesignedWidth(double width)
{
    change(_style.width, engine::toInt32(width));
}

void TextFieldOrvane::setDesignedHeight(double height)
{
    change(_style.height, engine::toInt32(height));
}

void TextFieldOrvane::center()
{
    _style.hAlign = engine::HAlign::Center;
    setVAlign(engine::VAlign::Center);
}

void TextFieldOrvane::setColor(engine::Color color)
{
    _color = color;
    for (const Letter& letter : _letters) {
        if (letter.image) {
            letter.image->setColor(letter.isPicture ? engine::WHITE : color);
        }
    }
}

void TextFieldOrvane::layOut()
{
    InlineAssetTag::MarkedText marked = InlineAssetTag::replaceTags(_text);
    _assets.clear();
    for (std::string& picture : marked.pictures) {
        _assets.push_back({.asset = std::move(picture)});
    }
    addLetters(marked.characters, _size);
    setColor(_color);
}

void TextFieldOrvane::addLetters(std::u16string_view characters, int size)
{
    disposeChildren();
    _letters.clear();
    if (size <= 0) {
        return;
    }
    if (_debugBackground) {
        add<engine::Quad>(_style.width, _style.height, DEBUG_COLOR)->setAlpha(0.5);
    }

    std::vector<Glyph> glyphs = glyphsOf(characters);
    _style.digitCell = digitCell();
    layOutText(glyphs, _style, size);

    auto picture = _assets.begin();
    for (const Glyph& glyph : glyphs) {
        Letter letter{.row = glyph.row, .isPicture = glyph.character == InlineAssetTag::ASSET_MARKER};
        if (glyph.texture) {
            letter.image = add<engine::Image>(glyph.texture);
            letter.image->setPosition(glyph.position);
            letter.image->setScale(glyph.scale);
        }
        if (letter.isPicture && picture != _assets.end()) {
            (picture++)->image = letter.image;
        }
        _letters.push_back(std::move(letter));
    }
}

std::vector<Glyph> TextFieldOrvane::glyphsOf(std::u16string_view characters) const
{
    std::vector<Glyph> glyphs;
    auto picture = _assets.begin();
    for (const char16_t character : characters) {
        Glyph& glyph = glyphs.emplace_back(Glyph{.character = character});
        if (character != InlineAssetTag::ASSET_MARKER) {
            const bool isBlank = character == u' ' || character == u'\n';
            glyph.texture = isBlank ? nullptr : AssetsManager::findTexture(glyphName(_style.font, character));
        } else if (picture != _assets.end()) {
            glyph.texture = AssetsManager::findTexture(picture->asset);
            if (!glyph.texture) {
                MISSING_ASSETS.debug("Missing picture in a text: " + picture->asset);
            }
            ++picture;
        }
    }
    return glyphs;
}

std::optional<double> TextFieldOrvane::digitCell() const
{
    if (!_monospaceNumbers) {
        return std::nullopt;
    }
    const std::string zeroName = glyphName(_style.font, u'0');
    const engine::TextureAtlasPtr atlas = AssetsManager::getTextureAtlas(_atlasName);
    engine::TexturePtr zero = atlas ? atlas->texture(zeroName) : nullptr;
    if (!zero) {
        zero = AssetsManager::findTexture(zeroName);
    }
    return zero ? std::optional(zero->width * DIGIT_CELL_SHARE) : std::nullopt;
}

std::vector<std::vector<TextFieldOrvane::Letter>> TextFieldOrvane::occurrencesOf(std::string_view substring) const
{
    const std::u16string whole = InlineAssetTag::toUtf16(_text);
    const std::u16string part = InlineAssetTag::toUtf16(substring);
    std::vector<std::vector<Letter>> occurrences;
    for (auto at = whole.find(part); !part.empty() && at != std::u16string::npos; at = whole.find(part, at + 1)) {
        std::vector<Letter>& letters = occurrences.emplace_back();
        for (std::size_t index = at; index < std::min(at + part.size(), _letters.size()); ++index) {
            if (_letters[index].image) {
                letters.push_back(_letters[index]);
            }
        }
    }
    return occurrences;
}

void TextFieldOrvane::setSubstringColor(std::string_view substring, engine::Color color)
{
    for (const std::vector<Letter>& letters : occurrencesOf(substring)) {
        for (const Letter& letter : letters) {
            letter.image->setColor(color);
        }
    }
}

std::optional<std::vector<engine::Rectangle>> TextFieldOrvane::getSubstringAreas(std::string_view substring) const
{
    const auto occurrences = occurrencesOf(substring);
    if (occurrences.empty() && !substring.empty()) {
        return std::nullopt;
    }
    const engine::Matrix toParent{.tx = x(), .ty = y()};
    std::vector<engine::Rectangle> areas;
    for (const std::vector<Letter>& letters : occurrences) {
        std::optional<std::size_t> row;
        for (const Letter& letter : letters) {
            const engine::Rectangle area = toParent.apply(letter.image->bounds());
            if (std::exchange(row, letter.row) == letter.row) {
                areas.back() = areas.back().united(area);
            } else {
                areas.push_back(area);
            }
        }
    }
    return areas;
}

engine::Node* TextFieldOrvane::hitTest(engine::Point point)
{
    const bool inBox = point.x >= 0 && point.x < _style.width && point.y >= 0 && point.y < _style.height;
    return inBox && acceptsTouchAt(point) ? this : nullptr;
}

}
