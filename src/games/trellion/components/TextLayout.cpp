#include "games/trellion/components/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <utility>

namespace reelhaven {
namespace {

/// Glyph textures are drawn at their own size at this text size.
constexpr double NATURAL_SIZE = 40;
constexpr double BLANK_WIDTH = 10;
constexpr int SMALLEST_SHRINKING_SIZE = 4;
constexpr int SHRINKING_STEP = 2;

/// Texture pixels that the narrowest glyph of a font advances by, at the least.
constexpr double THINNEST_ADVANCE = 4;

/// A box holds no more rows than this, however small its text.
constexpr double MOST_ROWS = 1000;

/// Keeps a glyph that ends exactly on the box's edge inside it.
constexpr double TOLERANCE = 1e-6;

using Run = std::span<Glyph>;

/// One attempt at setting a text, at one size.
class Layout {
public:
    Layout(Run glyphs, const TextStyle& style, int size)
        : _glyphs(glyphs)
        , _style(style)
        , _scale(size / NATURAL_SIZE)
    {
        breakIntoRows();
        const bool shrinks = style.autoScale && !style.multiline && overflows(glyphs);
        stackRows(shrinks ? shrinkToFit() : 1);
    }

    bool overflows(Run run) const
    {
        const auto box = engine::Rectangle{0, 0, 1.0 * _style.width, 1.0 * _style.height}.inflated(TOLERANCE);
        return std::ranges::any_of(run, [&](const Glyph& glyph) {
            const engine::Rectangle bounds = glyph.bounds();
            return glyph.texture && (bounds.x < box.x || bounds.y < box.y || bounds.right() > box.right() ||
                                     bounds.bottom() > box.bottom());
        });
    }

private:
    void breakIntoRows()
    {
        for (Run rest = _glyphs;;) {
            const auto end = _style.multiline ? std::ranges::find(rest, u'\n', &Glyph::character) : rest.end();
            addLine({rest.begin(), end});
            if (end == rest.end()) {
                return;
            }
            rest = {end + 1, rest.end()};
        }
    }

    void addLine(Run line)
    {
        arrange(line);
        while (_style.multiline && overflows(line)) {
            const Run row = line.first(wrapPoint(line));
            arrange(row);
            _rows.push_back(row);
            line = line.subspan(row.size());
            if (!line.empty() && !line.front().texture) {
                line = line.subspan(1);
            }
            if (line.empty()) {
                return;
            }
        }
        _rows.push_back(line);
    }

    double advanceOf(const Glyph& glyph) const
    {
        return (glyph.texture ? glyph.texture->width + _style.font.tracking : BLANK_WIDTH) * _scale;
    }

    void arrange(Run row) const
    {
        double pen = 0;
        for (Glyph& glyph : row) {
            glyph.scale = _scale;
            glyph.position = {pen, 0};
            if (glyph.texture && _style.digitCell && glyph.character >= u'0' && glyph.character <= u'9') {
                glyph.position.x += (*_style.digitCell - glyph.texture->width) * _scale / 2;
                pen += *_style.digitCell * _scale;
            } else {
                pen += advanceOf(glyph);
            }
        }
        const double rowWidth = pen - _style.font.tracking * _scale;
        for (Glyph& glyph : row) {
            glyph.position.x += (_style.width - rowWidth) * engine::shareOf(_style.hAlign);
        }
    }

    /// The first glyph is not counted, so a row always takes it and may overflow the box by as much.
    std::size_t wrapPoint(Run line) const
    {
        std::optional<std::size_t> lastBlank;
        std::size_t lastFit = 1;
        double width = 0;
        for (std::size_t index = 1; index < line.size() && width < _style.width; ++index) {
            if (!line[index].texture) {
                lastBlank = index;
            }
            width += advanceOf(line[index]);
            if (width < _style.width) {
                lastFit = index;
            }
        }
        return width < _style.width ? line.size() : lastBlank.value_or(keepClosingMarksBehind(line, lastFit));
    }

    /// A row that is cut inside a word begins with the letter before a closing mark rather than with the mark.
    static std::size_t keepClosingMarksBehind(Run line, std::size_t wrap)
    {
        static constexpr std::u16string_view CLOSING_MARKS = u"、。，．！？：；）」』】〉》〕］｝’”ー";
        while (wrap > 1 && wrap < line.size() &&
               CLOSING_MARKS.find(line[wrap].character) != std::u16string_view::npos) {
            --wrap;
        }
        return wrap;
    }

    double shrinkToFit() const
    {
        std::optional<engine::Rectangle> all;
        for (const Glyph& glyph : _glyphs) {
            if (glyph.texture) {
                all = all ? all->united(glyph.bounds()) : glyph.bounds();
            }
        }
        const engine::Rectangle bounds = all.value_or(engine::Rectangle{});
        const double factor = std::min({1.0, _style.width / bounds.width, _style.height / bounds.height});
        const double anchor = _style.width * engine::shareOf(_style.hAlign);
        for (Glyph& glyph : _glyphs) {
            glyph.scale *= factor;
            glyph.position.x = glyph.position.x * factor + anchor * (1 - factor);
        }
        return factor;
    }

    void stackRows(double factor) const
    {
        const double lineHeight = _style.font.defaultHeight * _scale * factor * _style.rowSpacing;
        double lastRowHeight = 0;
        for (const Glyph& glyph : _rows.back()) {
            lastRowHeight = std::max(lastRowHeight, glyph.bounds().height);
        }
        const double blockHeight = static_cast<double>(_rows.size() - 1) * lineHeight + lastRowHeight;
        const double top = (_style.height - blockHeight) * engine::shareOf(_style.vAlign);
        for (std::size_t row = 0; row < _rows.size(); ++row) {
            for (Glyph& glyph : _rows[row]) {
                glyph.row = row;
                glyph.position.y = top + static_cast<double>(row) * lineHeight;
            }
        }
    }

    Run _glyphs;
    const TextStyle& _style;
    double _scale;
    std::vector<Run> _rows;
};

/// The advances of a text's letters, at the natural size. A row takes its first glyph and less than its width of the
/// others, so the letters fill at least their width over that many rows, however the rows are broken.
struct Letters {
    double width = 0;
    double widest = 0;

    /// Whether they need more rows than the box holds at this size. Digits in cells of their own are measured
    /// otherwise in a line that is not broken, so such a text is always laid out.
    bool needMoreRows(const TextStyle& style, int size) const
    {
        if (style.width <= 0 || style.digitCell) {
            return false;
        }
        const double scale = size / NATURAL_SIZE;
        const double rows = std::ceil(width * scale / (style.width + widest * scale));
        const double lineHeight = style.font.defaultHeight * scale * style.rowSpacing;
        return (rows - 1) * lineHeight > style.height + 2 * TOLERANCE;
    }
};

Letters lettersOf(std::span<const Glyph> glyphs, const TextStyle& style)
{
    Letters letters;
    for (const Glyph& glyph : glyphs) {
        if (glyph.texture) {
            const double advance = glyph.texture->width + style.font.tracking;
            letters.width += advance;
            letters.widest = std::max(letters.widest, advance);
        }
    }
    return letters;
}

}

engine::Rectangle Glyph::bounds() const
{
    return {position.x, position.y, texture ? texture->width * scale : 0, texture ? texture->height * scale : 0};
}

TextCapacity::TextCapacity(const TextStyle& style, int size)
    : _style(style)
{
    // The shrinking of several lines ends at 4 points, or at 3 from an odd size, and one line is held to the same.
    const int smallest = style.autoScale && size > SMALLEST_SHRINKING_SIZE ? SMALLEST_SHRINKING_SIZE - size % 2 : size;
    _scale = std::max(smallest, 1) / NATURAL_SIZE;

    const double lineHeight = style.font.defaultHeight * _scale * style.rowSpacing;
    const double shown =
        style.multiline && lineHeight > 0 ? std::min(std::max(style.height, 0) / lineHeight + 1, MOST_ROWS) : 1;
    const double rows = std::floor(style.autoScale ? shown + 1 : 2 * shown + 2);
    _rows = static_cast<std::size_t>(rows);

    // A row takes its first glyph freely, then as many as fill its width, and each line feed takes one.
    const double perRow = std::ceil(std::max(style.width, 0) / (THINNEST_ADVANCE * _scale)) + 3;
    _mostCharacters = static_cast<std::size_t>(rows * perRow);
}

bool TextCapacity::take(const Glyph& glyph)
{
    if (_style.multiline && glyph.character == u'\n') {
        ++_row;
        _rowWidth = 0;
        _rowBegun = false;
    } else if (!std::exchange(_rowBegun, true)) {
        // As in the layout, the first glyph of a row is not counted against its width.
    } else {
        const double advance = glyph.texture ? glyph.texture->width + _style.font.tracking : BLANK_WIDTH;
        _rowWidth += std::max(advance, THINNEST_ADVANCE) * _scale;
        if (_rowWidth >= _style.width) {
            ++_row;
            _rowWidth = 0;
        }
    }
    return _row < _rows;
}

void layOutText(std::vector<Glyph>& glyphs, const TextStyle& style, int size)
{
    const bool shrinks = style.autoScale && style.multiline;

    // A long text is not laid out at each of the sizes that it is certain not to fit at.
    const Letters letters = lettersOf(glyphs, style);
    while (shrinks && size > SMALLEST_SHRINKING_SIZE && letters.needMoreRows(style, size)) {
        size -= SHRINKING_STEP;
    }
    while (Layout(glyphs, style, size).overflows(glyphs) && shrinks && size > SMALLEST_SHRINKING_SIZE) {
        size -= SHRINKING_STEP;
    }
    for (Glyph& glyph : glyphs) {
        glyph.position.y -= style.font.offsetY;
    }
}

}
