#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Node.hpp"
#include "engine/display/Texture.hpp"

#include <vector>

namespace engine {

struct MeshVertex {
    Point position;

    /// From 0 to 1 over the texture's region.
    Point texCoords;
    double alpha = 1;
};

/// Textured triangles, three indices each. The vertices may be rewritten every frame.
class Mesh : public Node {
public:
    /// Throws an Error for an index that names no vertex.
    Mesh(TexturePtr texture, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const TexturePtr& texture() const { return _texture; }
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }
    void setColor(Color color) { _color = color; }

    std::size_t numVertices() const { return _vertices.size(); }
    std::size_t numTriangles() const { return _indices.size() / 3; }
    MeshVertex& vertex(std::size_t index) { return _vertices.at(index); }

    Rectangle boundsUnder(const Matrix& matrix) const override;

protected:
    void paintContent(Painter& painter, const Placement& placement) const override;

private:
    TexturePtr _texture;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Color _color = WHITE;
};

}
