#pragma once

#include "tools/bake/pictures/Image.hpp"
#include "tools/bake/support/Handle.hpp"

#include <cairo.h>

namespace bake {

/// Draws on an image with cairo.
class Canvas {
public:
    explicit Canvas(Image& target);

    cairo_t* pen() const { return _pen.get(); }

    void fill(const Box& box, uint32_t rgb) const;
    /// Draws with the image's top left corner at the origin of the pen's current transform.
    void draw(const Image& image, double opacity = 1) const;
    void caption(const std::string& text, int x, int baseline) const;

    static int captionWidth(const std::string& text);

private:
    Handle<cairo_t, cairo_destroy> _pen;
};

}
