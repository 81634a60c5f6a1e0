/*
 * Checks, measures and draws a list of textured triangles.
 */
#include "engine/display/Mesh.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Painter.hpp"

#include <algorithm>

namespace engine {

Mesh::Mesh(TexturePtr texture, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : _texture(std::move(texture))
    , _vertices(std::move(vertices))
    , _indices(std::move(indices))
{
    // Once is enough: later calls can change a vertex, but not the number of vertices or the
    // indices.
    if (std::ranges::any_of(_indices, [&](std::uint32_t index) { return index >= _vertices.size(); })) {
        throw Error("A mesh's index names no vertex");
    }
}

Rectangle Mesh::boundsUnder(const Matrix& matrix) const
{
    // Boxes the vertices first and then maps that box, so under a turn the result may be larger
    // than the mapped triangles need.
    return matrix.apply(boundsOf(_vertices));
}

void Mesh::paintContent(Painter& painter, const Placement& placement) const
{
    if (_texture) {
        painter.draw(placement, _texture.get(), _color, _vertices, _indices);
    }
}

}
