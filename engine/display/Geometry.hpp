#pragma once

#include <optional>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double length() const;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rectangle&) const = default;

    bool contains(Point point) const;
    Rectangle inflated(double margin) const;
    Rectangle united(const Rectangle& other) const;

    /// Of no size where the two do not meet.
    Rectangle intersected(const Rectangle& other) const;
};

struct Circle {
    Point center;
    double radius = 0;

    bool contains(Point point) const { return (point - center).length() <= radius; }
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The smallest upright rectangle around the mapped one.
    Rectangle apply(const Rectangle& rectangle) const;

    /// The inner map first, then this one.
    Matrix operator*(const Matrix& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// None for a map that flattens the plane.
    std::optional<Matrix> inverted() const;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// The share of the spare room that lies before the content: 0, a half or 1.
double shareOf(HAlign align);
double shareOf(VAlign align);

}
