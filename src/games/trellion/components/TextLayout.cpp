#include "games/trellion/components/TextLayout.hpp"

#include <algorithm>
#include <span>
#include <string_view>

namespace reelhaven {
namespace {

/// Glyph textures are drawn at their own size at this text size.
constexpr double NATURAL_SIZE = 40;
constexpr double BLANK_WIDTH = 10;
constexpr int SMALLEST_SHRINKING_SIZE = 4;
constexpr int SHRINKING_STEP = 2;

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

}

engine::Rectangle Glyph::bounds() const
{
    return {position.x, position.y, texture ? texture->width * scale : 0, texture ? texture->height * scale : 0};
}

void layOutText(std::vector<Glyph>& glyphs, const TextStyle& style, int size)
{
    const bool shrinks = style.autoScale && style.multiline;
    while (Layout(glyphs, style, size).overflows(glyphs) && shrinks && size > SMALLEST_SHRINKING_SIZE) {
        size -= SHRINKING_STEP;
    }
    for (Glyph& glyph : glyphs) {
        glyph.position.y -= style.font.offsetY;
    }
}

}
