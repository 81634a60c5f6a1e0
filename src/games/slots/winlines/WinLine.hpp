#pragma once

#include "engine/display/Mesh.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// A textured ribbon along a smooth curve through its anchors. It is drawn in by sliding the texture along it, so the
/// texture's first and last columns, which fill the rest, should be clear.
class WinLine final : public engine::Sprite {
public:
    static const engine::Property ANIMATED_FRACTION;

    /// Fewer than four anchors give an empty ribbon.
    WinLine(std::vector<engine::Point> anchors, bool startsOnLeft, std::string_view textureName, double thickness = 1);

    const std::vector<engine::Point>& anchors() const { return _anchors; }

    /// How much is drawn, from 0 to 1.
    double animatedFraction() const { return _animatedFraction; }
    void setAnimatedFraction(double fraction);

private:
    std::vector<engine::Point> _anchors;
    bool _fromLeft;

    /// The length of the curve up to each sample.
    std::vector<double> _cordPositions;
    std::shared_ptr<engine::Mesh> _mesh;
    double _animatedFraction = 1;
};

}
