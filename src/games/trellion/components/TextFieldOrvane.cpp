/*
 * Draws a text as separate images, one for each character or inline picture that has a texture.
 * `layOut` reads the tags, `glyphsOf` finds the textures, `layOutText` places the glyphs and
 * `addLetters` turns them into children. `_letters` keeps the images in text order for recolouring
 * and for the substring methods, and `_assets` links the markers to their pictures. A layout
 * throws the old children away, so whatever was set on single letters is lost with the next one.
 */
#include "games/trellion/components/TextFieldOrvane.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "engine/runtime/Gpu.hpp"
#include "engine/runtime/SystemFont.hpp"
#include "games/trellion/components/InlineAssetTag.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/MissingAssets.hpp"

#include <utility>

namespace reelhaven {
namespace {

constexpr double DIGIT_CELL_SHARE = 0.9;
constexpr engine::Color DEBUG_COLOR = 0xFF0000;

/// A bitmap font's glyphs are drawn this many times as high as the characters' size.
constexpr double GLYPH_HEIGHT_SHARE = 1.2;

// The code is written in decimal, so with the prefix "f_" the letter A is "f_65".
std::string glyphName(const Font& font, char16_t character)
{
    return std::string(font.resourcePrefix) + std::to_string(character);
}

/// Whether a character that the bitmap font lacks is drawn in the device's font. The fonts' own sets cover ASCII where
/// they cover anything, so a missing sign there stays as blank as the font means it. Halves of a pair stay blank.
bool drawnInDeviceFont(char16_t character)
{
    constexpr char16_t LAST_ASCII = 0x7F;
    constexpr char16_t FIRST_C1_CONTROL = 0x80;
    constexpr char16_t LAST_C1_CONTROL = 0x9F;
    constexpr char16_t FIRST_SURROGATE = 0xD800;
    constexpr char16_t LAST_SURROGATE = 0xDFFF;
    // An é (0xE9) passes, while an A (0x41), a control character such as 0x85 and half of a pair
    // such as 0xD83D do not.
    return character > LAST_ASCII && !(character >= FIRST_C1_CONTROL && character <= LAST_C1_CONTROL) &&
           !(character >= FIRST_SURROGATE && character <= LAST_SURROGATE);
}

}

// Sizes are cut to whole numbers. The field starts out untouchable, so a caller that wants touches
// on a text has to turn them on.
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

void TextFieldOrvane::setFont(const Font& font)
{
    // The device's letters are drawn to the measures of the font in use.
    _deviceGlyphs.clear();
    change(_style.font, font);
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

// Needs no new layout. Inline pictures are set to white, which leaves their own colours as they
// are. All letters are gone through, so this also undoes `setSubstringColor`.
void TextFieldOrvane::setColor(engine::Color color)
{
    _color = color;
    for (const Letter& letter : _letters) {
        if (letter.image) {
            letter.image->setColor(letter.isPicture ? engine::WHITE : color);
        }
    }
}

// `mostCharacters` bounds how much of a long text is read. `_assets` has to be filled before
// `addLetters`, which takes the pictures from it in the order of the markers. The colour comes
// last, because the images are new and do not have it yet.
void TextFieldOrvane::layOut()
{
    InlineAssetTag::MarkedText marked =
        InlineAssetTag::replaceTags(_text, TextCapacity(_style, _size).mostCharacters());
    _assets.clear();
    for (std::string& picture : marked.pictures) {
        _assets.push_back({.asset = std::move(picture)});
    }
    addLetters(marked.characters, _size);
    setColor(_color);
}

// The old letters go first, so a size of 0 or less leaves an empty field.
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

    std::vector<Glyph> glyphs = glyphsOf(characters, size);
    // `layOutText` gets the digit cell through the style, so it has to be set before that call.
    _style.digitCell = digitCell();
    layOutText(glyphs, _style, size);

    // This walks the pictures in step with the markers, as `glyphsOf` did, so that each image ends
    // up with its own entry.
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
        // Blanks and characters without a texture get a letter too, since `occurrencesOf` uses a
        // place in the text as an index into `_letters`.
        _letters.push_back(std::move(letter));
    }
}

// Looks for each character in the bitmap font first and in the device's font second. A glyph
// without a texture is kept, as it still has its place in the layout. A missing picture is only
// logged, and a marker beyond the last picture gets no texture.
std::vector<Glyph> TextFieldOrvane::glyphsOf(std::u16string_view characters, int size) const
{
    TextCapacity capacity(_style, size);
    std::vector<Glyph> glyphs;
    auto picture = _assets.begin();
    for (const char16_t character : characters) {
        Glyph glyph{.character = character};
        if (character != InlineAssetTag::ASSET_MARKER) {
            const bool isBlank = character == u' ' || character == u'\n';
            glyph.texture = isBlank ? nullptr : AssetsManager::findTexture(glyphName(_style.font, character));
            if (!glyph.texture && !isBlank && drawnInDeviceFont(character)) {
                glyph.texture = deviceGlyph(character);
            }
        } else if (picture != _assets.end()) {
            glyph.texture = AssetsManager::findTexture(picture->asset);
            if (!glyph.texture) {
                MISSING_ASSETS.debug("Missing picture in a text: " + picture->asset);
            }
            ++picture;
        }
        // The first glyph that no longer fits ends the text, and it is not kept itself.
        if (!capacity.take(glyph)) {
            break;
        }
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

// Draws a character once and keeps the texture for later layouts. Null means that the character
// stays blank: there is no font, no stage or no pixels. A failure is not remembered, because the
// entry in the map stays null and the next layout tries again.
engine::TexturePtr TextFieldOrvane::deviceGlyph(char16_t character) const
{
    if (_style.font == NullFont || !engine::Stage::exists()) {
        return nullptr;
    }
    engine::TexturePtr& glyph = _deviceGlyphs[character];
    if (glyph) {
        return glyph;
    }

    // It takes the frame of the font's capital H, or of its nought, with the line in the middle like the capitals.
    engine::TexturePtr model = AssetsManager::findTexture(glyphName(_style.font, u'H'));
    if (!model) {
        model = AssetsManager::findTexture(glyphName(_style.font, u'0'));
    }
    engine::SystemFont& font = engine::Stage::current().systemFont();
    // The model's height is taken back to a character size: a capital 48 high asks for size 40.
    // Without a model the field's own size serves, and the lower bound of 1 keeps the device's
    // font from being asked for size 0.
    const int size = std::max(1, engine::toInt32(model ? model->height / GLYPH_HEIGHT_SHARE : _size));
    const auto bitmap =
        std::make_shared<engine::Bitmap>(font.render(engine::toUtf8(std::u32string(1, character)), size));
    if (bitmap->pixels.empty()) {
        return nullptr;
    }
    const auto source = engine::Stage::current().gpu().createTexture(bitmap);
    // A negative tracking pulls glyphs together, so the texture is widened by the same amount and
    // the bitmap is centred in it. With a tracking of -4, a bitmap of 20 by 30 and a model 48
    // high, the width is 24 and the offset is 2 and 9; 24 with the tracking added is 20 again.
    const double overlap = -_style.font.tracking;
    const double height = model ? model->height : bitmap->height;
    glyph = std::make_shared<const engine::Texture>(engine::Texture{
        .name = glyphName(_style.font, character),
        .source = source,
        .region = {0, 0, 1.0 * bitmap->width, 1.0 * bitmap->height},
        .offset = {overlap / 2, (height - bitmap->height) / 2},
        .width = bitmap->width + overlap,
        .height = height,
    });
    return glyph;
}

// The nought sets the cell for digits: one that is 20 wide gives a cell of 18. It is sought in the
// field's own atlas first and then among all textures. No value means that there is no fixed cell,
// either because none was asked for or because the font has no nought.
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

// Each occurrence gives a list of its letters that have an image. The list is empty if the
// occurrence is all blanks or lies beyond the letters that were laid out.
std::vector<std::vector<TextFieldOrvane::Letter>> TextFieldOrvane::occurrencesOf(std::string_view substring) const
{
    const std::u16string whole = InlineAssetTag::toUtf16(_text);
    const std::u16string part = InlineAssetTag::toUtf16(substring);
    std::vector<std::vector<Letter>> occurrences;
    // The search goes on one unit further, so occurrences may overlap: "aa" is found twice in
    // "aaa". An empty substring is turned away, since it would be found at every place.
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

// The colour lasts until the next `setColor` or layout. The letters are copies, but they refer to
// the images on the screen.
void TextFieldOrvane::setSubstringColor(std::string_view substring, engine::Color color)
{
    for (const std::vector<Letter>& letters : occurrencesOf(substring)) {
        for (const Letter& letter : letters) {
            letter.image->setColor(color);
        }
    }
}

// Gives one rectangle for each row that an occurrence touches, in the coordinates of the field's
// parent. No value means that the text lacks the substring; an empty substring gives an empty
// list.
std::optional<std::vector<engine::Rectangle>> TextFieldOrvane::getSubstringAreas(std::string_view substring) const
{
    const auto occurrences = occurrencesOf(substring);
    if (occurrences.empty() && !substring.empty()) {
        return std::nullopt;
    }
    const engine::Matrix toParent{.tx = x(), .ty = y()};
    std::vector<engine::Rectangle> areas;
    for (const std::vector<Letter>& letters : occurrences) {
        // The row starts empty for each occurrence, so its first letter opens a new rectangle and
        // two occurrences are not joined. A word broken over two rows gives two rectangles.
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

// The designed box counts and not the letters, so gaps between them can be hit, and the answer is
// the field itself and not one of its images. The right and bottom edges are outside: at a width
// of 100, an x of 0 hits and an x of 100 does not.
engine::Node* TextFieldOrvane::hitTest(engine::Point point)
{
    const bool inBox = point.x >= 0 && point.x < _style.width && point.y >= 0 && point.y < _style.height;
    return inBox && acceptsTouchAt(point) ? this : nullptr;
}

}
