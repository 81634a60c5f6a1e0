/*
 * Builds a ribbon of triangles along a curve and shows part of it by moving texture coordinates.
 * The anchors become knots, the knots become samples of a B-spline, and each sample becomes a pair
 * of vertices, one on either side of the curve. The distances along the curve are kept, so a new
 * fraction rewrites only the coordinates along the texture and leaves the shape alone.
 */
#include "games/slots/winlines/WinLine.hpp"

#include "games/trellion/resources/AssetsManager.hpp"

#include <algorithm>

namespace reelhaven {

using engine::Point;

namespace {

/// Samples in each segment of the curve.
constexpr int RESOLUTION = 10;
constexpr double RESOLUTION_RECIPROCAL = 1.0 / RESOLUTION;
constexpr double ANCHOR_WEIGHT = 0.9;

struct Sample {
    Point position;
    Point normal;
};

/// Two knots close to each inner anchor pull the curve tightly around it.
std::vector<Point> knotsOf(const std::vector<Point>& anchors)
{
    std::vector<Point> knots;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        if (i == 0 || i + 1 == anchors.size()) {
            knots.push_back(anchors[i]);
        } else {
            // For anchors at x = 0, 100 and 200, the middle one gives knots at 90 and 110.
            knots.push_back(anchors[i] * ANCHOR_WEIGHT + anchors[i - 1] * (1 - ANCHOR_WEIGHT));
            knots.push_back(anchors[i] * ANCHOR_WEIGHT + anchors[i + 1] * (1 - ANCHOR_WEIGHT));
        }
    }
    return knots;
}

/// Along the uniform cubic B-spline of the knots.
std::vector<Sample> samplesOf(const std::vector<Point>& knots)
{
    std::vector<Sample> samples;
    // A segment takes four knots, and the last four make none: 18 knots give 14 segments. Adding
    // on the left keeps the test right for short lists, where size() - 4 would wrap round.
    for (std::size_t j = 0; j + 4 < knots.size(); ++j) {
        const Point* p = &knots[j];
        const Point a = (p[1] - p[2]) * 0.5 + (p[3] - p[0]) * (1.0 / 6);
        const Point b = (p[0] + p[2]) * 0.5 - p[1];
        const Point c = (p[2] - p[0]) * 0.5;
        const Point d = (p[0] + p[1] * 4 + p[2]) * (1.0 / 6);
        for (int step = 0; step < RESOLUTION; ++step) {
            const double t = (step + 0.5) * RESOLUTION_RECIPROCAL;
            const Point velocity = a * (3 * t * t) + b * (2 * t) + c;
            const double speed = velocity.length();
            // Where the curve stands still the normal is zero, so the ribbon narrows to a point
            // there instead of dividing by zero.
            samples.push_back({.position = ((a * t + b) * t + c) * t + d,
                               .normal = speed > 0 ? Point{-velocity.y, velocity.x} * (1 / speed) : Point{}});
        }
    }
    return samples;
}

}

const engine::Property WinLine::ANIMATED_FRACTION =
    engine::propertyOf<&WinLine::animatedFraction, &WinLine::setAnimatedFraction>;

WinLine::WinLine(std::vector<Point> anchors, bool startsOnLeft, std::string_view textureName, double thickness)
    : _anchors(std::move(anchors))
    , _fromLeft(startsOnLeft)
{
    const std::vector<Sample> samples = samplesOf(knotsOf(_anchors));
    std::vector<engine::MeshVertex> vertices;
    double length = 0;
    for (std::size_t s = 0; s < samples.size(); ++s) {
        const auto& [position, normal] = samples[s];
        length += s > 0 ? (position - samples[s - 1].position).length() : 0;
        _cordPositions.push_back(length);
        vertices.push_back({.position = position - normal * (thickness / 2), .texCoords = {0, 0}});
        vertices.push_back({.position = position + normal * (thickness / 2), .texCoords = {0, 1}});
    }

    std::vector<std::uint32_t> indices;
    for (std::uint32_t k = 0; k + 2 < vertices.size(); ++k) {
        indices.insert(indices.end(), {k, k + 1, k + 2});
    }
    _mesh = add<engine::Mesh>(AssetsManager::getTexture(textureName), std::move(vertices), std::move(indices));
    setAnimatedFraction(1);
}

void WinLine::setAnimatedFraction(double fraction)
{
    _animatedFraction = fraction;
    // From the left, a fraction of 0.25 shifts by 0.75: the point at 0.1 of the length shows
    // column 0.85, and everything from 0.25 on is clamped to the last column. From the right the
    // shift is -0.75, so everything up to 0.75 shows the first column.
    const double shift = _fromLeft ? 1 - fraction : fraction - 1;
    for (std::size_t s = 0; s < _cordPositions.size(); ++s) {
        const double along = _cordPositions.back() > 0 ? _cordPositions[s] / _cordPositions.back() : 0;
        const double u = std::clamp(along + shift, 0.0, 1.0);
        _mesh->vertex(2 * s).texCoords.x = u;
        _mesh->vertex(2 * s + 1).texCoords.x = u;
    }
}

}
