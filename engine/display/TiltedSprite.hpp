#pragma once

#include "engine/display/Sprite.hpp"

namespace engine {

/// A sprite that is turned about its horizontal axis and seen in the stage's perspective. Bounds and touches follow
/// the foreshortening only.
class TiltedSprite : public Sprite {
public:
    /// Radians. A positive angle moves the lower edge away from the viewer.
    double rotationX() const { return _rotationX; }
    void setRotationX(double angle);

protected:
    Matrix computeTransform() const override;
    void paintContent(Painter& painter, const Placement& placement) const override;

private:
    double _rotationX = 0;
};

}
