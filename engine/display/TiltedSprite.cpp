#include "engine/display/TiltedSprite.hpp"

#include "engine/display/Painter.hpp"

#include <cmath>

namespace engine {

void TiltedSprite::setRotationX(double angle)
{
    _rotationX = angle;
    invalidateTransform();
}

Matrix TiltedSprite::computeTransform() const
{
    const double cosine = std::cos(_rotationX);
    return Sprite::computeTransform() * Matrix{.d = cosine, .ty = pivotY() * (1 - cosine)};
}

void TiltedSprite::paintContent(Painter& painter, const Placement& placement) const
{
    const auto toLocal = placement.matrix.inverted();
    if (!toLocal) {
        return;
    }
    // The depth grows with the local y, which in turn is a linear function of the place on the stage.
    const double depthPerUnit = std::tan(_rotationX) * Point{placement.matrix.c, placement.matrix.d}.length();
    const Painter::DepthScope tilted(painter, {.perX = toLocal->b * depthPerUnit,
                                               .perY = toLocal->d * depthPerUnit,
                                               .atOrigin = (toLocal->ty - pivotY()) * depthPerUnit});
    Sprite::paintContent(painter, placement);
}

}
