#pragma once

#include "tools/bake/source/Element.hpp"

#include <functional>

namespace bake {

/// A box that is sure to hold all that a tag paints, and may be a good deal larger. Filters are confined to it, since
/// one that covers the whole picture takes ten times as long, and SVG's own default cuts off glows and straight lines.
struct Extent {
    /// For what cannot be measured. It reaches beyond any picture.
    static constexpr double FAR = 9000;

    double left = FAR;
    double top = FAR;
    double right = -FAR;
    double bottom = -FAR;

    static Extent about(double x, double y, double reachX, double reachY);
    static Extent everything() { return about(0, 0, FAR, FAR); }

    void include(const Extent& other);
    Extent grown(double margin) const;

    /// As the x, y, width and height of a filter or a mask.
    std::string attributes() const;
};

/// What measuring needs to know of the tags around one.
struct Surroundings {
    double strokeWidth;
    std::function<Extent(const Element& copy)> frameOfCopy;
};

/// In the tag's own coordinates, with its strokes and filters.
Extent innerExtent(const Element& element, Surroundings surroundings);

/// In the coordinates of the tag's parent.
Extent outerExtent(const Element& element, const Surroundings& surroundings);

}
