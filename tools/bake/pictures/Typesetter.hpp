#pragma once

#include <string>

namespace bake {

struct TypeStyle {
    /// "text", "display" or "logo".
    std::string font;
    double size = 40;
    /// Added between letters.
    double spacing = 0;
    /// The point of the line that lies at x = 0: 0 is its start, 1 its end.
    double anchor = 0.5;
    /// When positive, a wider line is shrunk to this width.
    double fit = 0;
    /// The radius of a circle to follow: positive arches the line, negative lets it hang.
    double arc = 0;
};

double textWidth(const std::string& text, const TypeStyle& style);

/// The line as SVG path data, with the middle of its capitals at y = 0. Outlines rather than SVG text, because
/// librsvg falls back silently on a missing font or character, and fits gradients to the line box.
std::string textOutline(const std::string& text, const TypeStyle& style);

}
