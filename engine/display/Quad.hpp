#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Node.hpp"

namespace engine {

/// A rectangle of one colour. Its corners are numbered top left, top right, bottom left, bottom right.
class Quad : public Node {
public:
    Quad(double width, double height, Color color = WHITE);

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    void setVertexAlpha(std::size_t corner, double alpha) { _cornerAlphas.at(corner) = alpha; }

    /// Changes the rectangle itself, where `setSize` would scale it.
    void readjustSize(double width, double height) { _box = {0, 0, width, height}; }

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(_box); }

protected:
    const Rectangle& box() const { return _box; }
    const std::array<double, 4>& cornerAlphas() const { return _cornerAlphas; }
    void paintContent(Painter& painter, const Placement& placement) const override;

private:
    Rectangle _box;
    Color _color;
    std::array<double, 4> _cornerAlphas{1, 1, 1, 1};
};

using QuadPtr = std::shared_ptr<Quad>;

}
