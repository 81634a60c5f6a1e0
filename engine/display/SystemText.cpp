/*
 * Lays text out in lines and draws each one as a picture rendered by the system font. The layout
 * is made when first needed and dropped by the setters, so measuring and painting work from the
 * same lines. The pictures belong to the layout, and paintContent renders them again when their
 * pixel size on the screen changes. Measuring, layout and painting all need a current Stage.
 */
#include "engine/display/SystemText.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/display/Painter.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Gpu.hpp"
#include "engine/runtime/SystemFont.hpp"

#include <cmath>

namespace engine {
namespace {

/// Text is measured at one size and scaled, so that its layout does not depend on the screen.
constexpr int MEASURING_SIZE = 64;
// Shrinking stops once the size is no longer above this, so the last step may end a little below:
// 4.1 goes to 3.895.
constexpr double SMALLEST_SIZE = 4;
constexpr int MAX_PIXEL_SIZE = 256;

/// A tween of the scale would otherwise render the text anew in every frame.
constexpr int PIXEL_SIZE_STEP = 2;

double widthOf(std::string_view line, double size)
{
    return Stage::current().systemFont().measure(line, MEASURING_SIZE) * size / MEASURING_SIZE;
}

std::vector<std::string> wrap(const std::string& paragraph, double size, double width)
{
    std::vector<std::string> lines;
    for (const std::string& word : split(paragraph, " ")) {
        // The whole joined line is measured, not word by word. A word that is wider than the box
        // gets a line of its own and sticks out.
        if (!lines.empty() && widthOf(lines.back() + " " + word, size) <= width) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

}

SystemText::SystemText(double width, double height, std::string text, const TextFormat& format)
    : _box{0, 0, width, height}
    , _text(std::move(text))
    , _format(format)
{
}

void SystemText::setText(std::string text)
{
    if (text != _text) {
        _text = std::move(text);
        _layout.reset();
    }
}

void SystemText::setFormat(const TextFormat& format)
{
    _format = format;
    _layout.reset();
}

void SystemText::setWidth(double width)
{
    _box.width = width;
    _layout.reset();
}

void SystemText::setHeight(double height)
{
    _box.height = height;
    _layout.reset();
}

Rectangle SystemText::textBounds() const
{
    return layout().bounds;
}

double SystemText::measure(std::string_view line) const
{
    return widthOf(line, _format.size);
}

void SystemText::paintContent(Painter& painter, const Placement& placement) const
{
    Layout& current = layout();
    // The length of (c, d) is the vertical scale, which a rotation leaves as it is. A size of 20
    // at scale 1.35 is 27 on the screen, and is rounded up to 28 pixels.
    const double onScreen = current.size * Point{placement.matrix.c, placement.matrix.d}.length();
    const int pixelSize =
        clampToInt(std::ceil(onScreen / PIXEL_SIZE_STEP) * PIXEL_SIZE_STEP, PIXEL_SIZE_STEP, MAX_PIXEL_SIZE);
    const bool resized = std::exchange(current.pixelSize, pixelSize) != pixelSize;

    const Stage& stage = Stage::current();
    for (Line& line : current.lines) {
        if (resized && line.place.width > 0) {
            const auto bitmap = std::make_shared<Bitmap>(stage.systemFont().render(line.text, pixelSize));
            line.picture = bitmap->pixels.empty() ? nullptr : Texture::whole(stage.gpu().createTexture(bitmap));
        }
        if (line.picture) {
            // The picture is stretched over the line's place, so its pixel size changes the
            // sharpness but not the layout.
            painter.drawQuad(placement, line.picture.get(), _format.color, quadCorners(line.place, {0, 0, 1, 1}));
        }
    }
}

SystemText::Layout& SystemText::layout() const
{
    if (!_layout) {
        _layout = layOut(_format.size);
        // Every step takes off 5 percent and wraps the text anew. An infinite size would never get
        // smaller, so it does not enter the loop.
        while (_format.autoScale && _layout->size > SMALLEST_SIZE && std::isfinite(_layout->size) &&
               (_layout->bounds.width > _box.width || _layout->bounds.height > _box.height)) {
            _layout = layOut(_layout->size * 0.95);
        }
    }
    return *_layout;
}

SystemText::Layout SystemText::layOut(double size) const
{
    std::vector<std::string> texts;
    for (const std::string& paragraph : split(_text, "\n")) {
        const auto lines = _format.wordWrap ? wrap(paragraph, size, _box.width) : std::vector{paragraph};
        texts.insert(texts.end(), lines.begin(), lines.end());
    }

    const double lineHeight = Stage::current().systemFont().lineHeight(MEASURING_SIZE) * size / MEASURING_SIZE;
    // The share says how much of the free height goes above the text: 60 left over at a share of
    // 0.5 starts it at 30. If the text is too tall, the free height is negative and the text may
    // start above the box.
    double y = (_box.height - lineHeight * static_cast<double>(texts.size())) * shareOf(_format.vAlign);
    Layout result{.size = size};
    for (std::string& text : texts) {
        const double width = widthOf(text, size);
        const Rectangle place{(_box.width - width) * shareOf(_format.hAlign), y, width, lineHeight};
        // The first line replaces the default bounds, which would otherwise pull the union to a
        // place without text.
        result.bounds = result.lines.empty() ? place : result.bounds.united(place);
        result.lines.push_back({.text = std::move(text), .place = place});
        y += lineHeight;
    }
    return result;
}

}
