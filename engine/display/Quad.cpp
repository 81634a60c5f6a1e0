/*
 * Hands a rectangle in the node's own coordinates to the painter, untextured and with an alpha for
 * each corner.
 */
#include "engine/display/Quad.hpp"

#include "engine/display/Painter.hpp"

namespace engine {

Quad::Quad(double width, double height, Color color)
    : _box{0, 0, width, height}
    , _color(color)
{
}

void Quad::paintContent(Painter& painter, const Placement& placement) const
{
    painter.drawQuad(placement, nullptr, _color, quadCorners(_box, {}, _cornerAlphas));
}

}
