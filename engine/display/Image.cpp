/*
 * Draws a texture either as one quad or, with a grid set, as up to nine. Both ways start from the
 * texture's full frame and draw only the part its content covers, so a trimmed picture sits where
 * the untrimmed one would. For nine slices each axis is cut on its own by `sliceAxis`, and every
 * row is then paired with every column.
 */
#include "engine/display/Image.hpp"

#include "engine/display/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A stretch along one axis.
struct Span {
    double start;
    double length;

    double end() const { return start + length; }
};

/// One of the three bands of a nine-slice: where it is drawn, and which share of the region it shows.
struct Band {
    Span place;
    Span share;
};

/// Cuts one axis at the grid. The caps keep their size on screen, and shrink together where there is no room for them.
std::array<Band, 3> sliceAxis(double frame, Span content, Span grid, double size, double scale)
{
    // A grid that reaches beyond the frame is cut to it, which keeps the four cuts in ascending
    // order.
    const double first = std::clamp(grid.start, 0.0, frame);
    const double second = std::clamp(grid.end(), first, frame);
    // Box units per texture pixel in the caps. A frame of 100 with a grid from 20 to 80, in a box
    // of 200 at scale 2, takes min(0.5, 200 / 40) = 0.5: the caps are 10 long in the box and 20 on
    // screen. `Node::paint` returns early for a scale of 0, so that division holds.
    const double capUnit = std::min(1 / std::abs(scale), size / (frame - (second - first)));
    const std::array source{0.0, first, second, frame};
    const std::array target{0.0, first * capUnit, size - (frame - second) * capUnit, size};

    std::array<Band, 3> bands{};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Of a trimmed picture only a part of each band has pixels.
        const double from = std::max(source[i], content.start);
        const double to = std::min(source[i + 1], content.end());
        // The band lies wholly in the trimmed margin. Its lengths stay 0, and `paintNineSlices`
        // skips it.
        if (from > to) {
            continue;
        }
        const double sourceLength = source[i + 1] - source[i];
        const double targetLength = target[i + 1] - target[i];
        bands[i].share = {(from - content.start) / content.length, (to - from) / content.length};
        // A band without source pixels, as under a grid of width 0, cannot be divided by its
        // length. It fills its whole target with a share of length 0.
        bands[i].place = sourceLength > 0 ? Span{target[i] + (from - source[i]) / sourceLength * targetLength,
                                                 (to - from) / sourceLength * targetLength}
                                          : Span{target[i], targetLength};
    }
    return bands;
}

}

Image::Image(TexturePtr texture)
    : Quad(0, 0)
    , _texture(std::move(texture))
{
    // The quad starts at 0 by 0 and stays so without a texture.
    readjustSize();
}

void Image::readjustSize()
{
    if (_texture) {
        readjustSize(_texture->width, _texture->height);
    }
}

void Image::paintContent(Painter& painter, const Placement& placement) const
{
    if (!_texture) {
        return;
    }
    if (_grid) {
        paintNineSlices(painter, placement);
        return;
    }
    // From frame pixels to the box: with a frame of 100 in a box of 50, content from 10 to 90 is
    // drawn from 5 to 45.
    const Matrix frameToBox{.a = box().width / _texture->width, .d = box().height / _texture->height};
    auto corners = quadCorners(frameToBox.apply(_texture->content()), {}, cornerAlphas());
    // The image's own texture coordinates replace those that `quadCorners` filled in.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].texCoords = _texCoords[i];
    }
    painter.drawQuad(placement, _texture.get(), color(), corners);
}

void Image::paintNineSlices(Painter& painter, const Placement& placement) const
{
    const Rectangle content = _texture->content();
    // The box is measured before the image's own scale, so the scale is handed over for the caps
    // to undo.
    const auto columns =
        sliceAxis(_texture->width, {content.x, content.width}, {_grid->x, _grid->width}, box().width, scaleX());
    const auto rows =
        sliceAxis(_texture->height, {content.y, content.height}, {_grid->y, _grid->height}, box().height, scaleY());
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            if (row.place.length > 0 && column.place.length > 0) {
                const Rectangle place{column.place.start, row.place.start, column.place.length, row.place.length};
                const Rectangle share{column.share.start, row.share.start, column.share.length, row.share.length};
                painter.drawQuad(placement, _texture.get(), color(), quadCorners(place, share));
            }
        }
    }
}

}
