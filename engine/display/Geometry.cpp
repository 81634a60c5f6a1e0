/*
 * Holds the longer calculations on points, rectangles and affine maps. Rectangles are upright, so
 * a turned one is replaced by the box around it.
 */
#include "engine/display/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

double Point::length() const
{
    return std::hypot(x, y);
}

bool Rectangle::contains(Point point) const
{
    // The left and top edges belong to the rectangle, the right and bottom ones do not. Neighbours
    // thus never share a point, and a rectangle of no size contains none.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rectangle Rectangle::inflated(double margin) const
{
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rectangle Rectangle::united(const Rectangle& other) const
{
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rectangle Rectangle::intersected(const Rectangle& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart would give a negative size: 0 to 10 and 20 to 30 give 10 - 20,
    // which is raised to 0.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rectangle Matrix::apply(const Rectangle& rectangle) const
{
    const Point corner = apply(Point{rectangle.x, rectangle.y});
    // The two sides are mapped as directions, without the translation, which is already in the
    // corner. A quarter turn (a 0, b 1, c -1, d 0) of a 10 by 20 rectangle at the origin gives the
    // sides (0, 10) and (-20, 0), hence a 20 by 10 box that starts at x -20.
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    // Turns away zero, but also subnormal, infinite and NaN determinants, by which dividing would
    // give useless numbers.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

double shareOf(HAlign align)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<int>(align) / 2.0;
}

double shareOf(VAlign align)
{
    return static_cast<int>(align) / 2.0;
}

}
