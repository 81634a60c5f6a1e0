/*
 * Draws shapes, images and captions through a cairo pen that writes straight into an `Image`'s own
 * pixels. Surfaces borrow those pixels, so nothing is copied back afterwards.
 */
#include "tools/bake/pictures/Canvas.hpp"

#include "tools/bake/pictures/Typesetter.hpp"

namespace bake {

namespace {

constexpr double CAPTION_SIZE = 13;

Handle<cairo_surface_t, cairo_surface_destroy> surfaceOver(const Image& image)
{
    // cairo takes a writable pointer even for a surface that it only reads.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
    return Handle<cairo_surface_t, cairo_surface_destroy>(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
}

}

// cairo_create takes its own reference to the surface, so the temporary handle may go. The
// target's pixels must stay where they are while the canvas is in use.
Canvas::Canvas(Image& target)
    : _pen(cairo_create(surfaceOver(target).get()))
{
}

void Canvas::fill(const Box& box, uint32_t rgb) const
{
    // Red is not masked, so the colour must fit into 24 bits.
    cairo_set_source_rgb(pen(), (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    cairo_rectangle(pen(), box.x, box.y, box.width, box.height);
    cairo_fill(pen());
}

void Canvas::draw(const Image& image, double opacity) const
{
    // Restoring drops the borrowed image as the pen's source, so the pen does not keep pointing at
    // its pixels.
    cairo_save(pen());
    cairo_set_source_surface(pen(), surfaceOver(image).get(), 0, 0);
    cairo_paint_with_alpha(pen(), opacity);
    cairo_restore(pen());
}

void Canvas::caption(const std::string& text, int x, int baseline) const
{
    cairo_select_font_face(pen(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen(), CAPTION_SIZE);
    cairo_set_source_rgb(pen(), 0.8, 0.8, 0.85);
    cairo_move_to(pen(), x, baseline);
    cairo_show_text(pen(), text.c_str());
    // cairo_show_text leaves a current point behind, which would otherwise carry into the next
    // path.
    cairo_new_path(pen());
}

int Canvas::captionWidth(const std::string& text)
{
    return static_cast<int>(textWidth(text, {.font = "text", .size = CAPTION_SIZE})) + 1;
}

}
