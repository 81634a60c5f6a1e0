#pragma once

#include "engine/display/Mesh.hpp"
#include "engine/runtime/DrawList.hpp"

#include <span>

namespace engine {

using QuadCorners = std::array<MeshVertex, 4>;

QuadCorners quadCorners(const Rectangle& place, const Rectangle& texCoords,
                        const std::array<double, 4>& alphas = {1, 1, 1, 1});
Rectangle boundsOf(std::span<const MeshVertex> vertices);

/// Collects what the nodes draw into as few batches as pay off. It keeps its buffers, so a frame that is no larger than
/// an earlier one allocates nothing.
class Painter {
public:
    /// How far behind the stage a tilted plane lies, as a function of the place on the stage.
    struct DepthPlane {
        double perX = 0;
        double perY = 0;
        double atOrigin = 0;
    };

    /// While it lives, everything is cut to the mask as well as to the masks around it.
    class MaskScope {
    public:
        MaskScope(Painter& painter, const Matrix& matrix, const Node::Mask& mask);
        ~MaskScope();

    private:
        void drawShape(DrawMode mode) const;

        Painter& _painter;
        const Matrix& _matrix;
        const Node::Mask& _mask;
        DrawState _outerState;
        Rectangle _outerVisible;
    };

    /// While it lives, everything is recoloured by the matrix, if there is one.
    class FilterScope {
    public:
        FilterScope(Painter& painter, const ColorMatrix* matrix);
        ~FilterScope() { _painter._state.colorMatrix = _outer; }

    private:
        Painter& _painter;
        std::optional<std::size_t> _outer;
    };

    /// While it lives, everything lies on the plane and is seen in perspective.
    class DepthScope {
    public:
        DepthScope(Painter& painter, const DepthPlane& plane);
        ~DepthScope() { _painter._plane = _outer; }

    private:
        Painter& _painter;
        std::optional<DepthPlane> _outer;
    };

    void begin(int width, int height, double fieldOfView);
    const DrawList& frame() const { return _list; }

    /// Without a texture the triangles have the plain colour.
    void draw(const Placement& placement, const Texture* texture, Color color, std::span<const MeshVertex> vertices,
              std::span<const std::uint32_t> indices);
    void drawQuad(const Placement& placement, const Texture* texture, Color color, const QuadCorners& corners);

private:
    /// The slot of the texture in the last batch, after starting a new batch if that is needed or cheaper.
    std::size_t joinBatch(const DrawState& state, GpuTexture* texture, double area);
    DrawVertex project(Point onStage) const;

    DrawList _list;
    DrawState _state;
    Rectangle _visible;
    std::optional<DepthPlane> _plane;
    double _cameraDistance = 1;
    double _batchArea = 0;
};

}
