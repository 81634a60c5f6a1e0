/*
 * Draws each animation as a row of cells that show it at successive moments. Each visible layer is
 * first reduced to a stamp of image, matrix and opacity. All the moments are gathered before
 * anything is drawn, because they share one bounding box and one zoom, so that movement shows as a
 * shift between equal cells. The stamps point into the map of painted images, which must outlive
 * them.
 */
#include "tools/bake/animations/FilmStrip.hpp"

#include "tools/bake/pictures/Canvas.hpp"
#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr int MOMENTS = 8;
constexpr double LARGEST_CELL = 220;
constexpr uint32_t SEAM = 0x1B1826;
constexpr uint32_t CROSS = 0x00FFCC;

using Images = std::map<std::string, Image, std::less<>>;

/// One layer at one moment.
struct Stamp {
    const Image* image;
    cairo_matrix_t matrix;
    double opacity;
};

std::vector<Stamp> stampsAt(const Animation& animation, int time, const Images& images)
{
    std::vector<Stamp> stamps;
    for (const Layer& layer : animation.layers) {
        const auto [values, visible, picture] = layer.poseAt(time);
        // cairo cannot draw through a transform that flattens the picture.
        if (!visible || std::abs(values[ScaleX] * values[ScaleY]) < 1e-4) {
            continue;
        }
        Stamp stamp{.image = &images.find(picture)->second, .opacity = values[Opacity]};
        // Each cairo call puts its transform in front of the earlier ones, so a point is first
        // shifted by the pivot, then scaled, then rotated and at last moved to X and Y.
        cairo_matrix_init_translate(&stamp.matrix, values[X], values[Y]);
        cairo_matrix_rotate(&stamp.matrix, values[Rotation]);
        cairo_matrix_scale(&stamp.matrix, values[ScaleX], values[ScaleY]);
        cairo_matrix_translate(&stamp.matrix, -layer.pivotX() * stamp.image->width,
                               -layer.pivotY() * stamp.image->height);
        stamps.push_back(stamp);
    }
    return stamps;
}

struct Bounds {
    // The box starts around the origin, so it has a size even when no layer is visible, and it
    // leaves room for the cross.
    double left = -8;
    double top = -8;
    double right = 8;
    double bottom = 8;

    void include(const Stamp& stamp)
    {
        // Corners 0 to 3 are top left, top right, bottom left and bottom right. All four are
        // needed, as rotation can make any of them the outermost.
        for (int corner = 0; corner < 4; ++corner) {
            double x = corner % 2 ? stamp.image->width : 0;
            double y = corner / 2 ? stamp.image->height : 0;
            cairo_matrix_transform_point(&stamp.matrix, &x, &y);
            *this = {std::min(left, x), std::min(top, y), std::max(right, x), std::max(bottom, y)};
        }
    }
};

Sprite filmStrip(const std::string& title, const Animation& animation, const Images& images)
{
    const int count = animation.isStill ? 1 : MOMENTS;
    std::vector<std::vector<Stamp>> moments;
    Bounds bounds;
    for (int index = 0; index < count; ++index) {
        // The first and last moments are both included: a length of 701 gives 0, 100, 200 and so
        // on up to 700. A still animation uses index 0 alone.
        moments.push_back(stampsAt(animation, (animation.length - 1) * index / (MOMENTS - 1), images));
        for (const Stamp& stamp : moments.back()) {
            bounds.include(stamp);
        }
    }

    const double width = bounds.right - bounds.left;
    const double height = bounds.bottom - bounds.top;
    // Large boxes shrink and small ones are never enlarged: 440 by 100 gets a zoom of 0.5, and 100
    // by 50 stays at 1.
    const double zoom = std::min(1.0, LARGEST_CELL / std::max(width, height));
    // The two extra columns make up for the fraction that is cut off and hold the seam at the
    // cell's right edge.
    const int cellWidth = static_cast<int>(width * zoom) + 2;
    Image strip = Image::clear(cellWidth * count, static_cast<int>(height * zoom) + 1);
    const Canvas canvas(strip);
    for (int index = 0; index < count; ++index) {
        cairo_identity_matrix(canvas.pen());
        canvas.fill({cellWidth * (index + 1) - 1, 0, 1, strip.height}, SEAM);
        // This puts the animation's origin at the same place in every cell: with a left bound of
        // -50 and a zoom of 0.5, it lies 25 pixels from the cell's left edge.
        cairo_translate(canvas.pen(), cellWidth * index - bounds.left * zoom, -bounds.top * zoom);
        for (const Stamp& stamp : moments[index]) {
            cairo_save(canvas.pen());
            cairo_scale(canvas.pen(), zoom, zoom);
            cairo_transform(canvas.pen(), &stamp.matrix);
            canvas.draw(*stamp.image, stamp.opacity);
            cairo_restore(canvas.pen());
        }
        // The zoom ended with `cairo_restore`, so the cross marks the origin at the same size in
        // every strip, on top of the layers.
        canvas.fill({-3, 0, 7, 1}, CROSS);
        canvas.fill({0, -3, 1, 7}, CROSS);
    }
    return {.name = fmt::format("{} \"{}\", {} ms, x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", title, animation.name,
                                animation.length, bounds.left, bounds.right, bounds.top, bounds.bottom),
            .image = std::move(strip)};
}

}

std::vector<Sprite> filmStrips(const AnimationFile& file, const Painter& painter)
{
    Images images;
    for (const auto& [name, picture] : file.pictures()) {
        images[name] = painter.paint(*picture).image();
    }
    std::vector<Sprite> strips;
    for (const Animation& animation : file.animations()) {
        // The size is read before the strip is added, so the numbers start at #0.
        strips.push_back(filmStrip(fmt::format("{} #{}", file.name(), strips.size()), animation, images));
    }
    return strips;
}

}
