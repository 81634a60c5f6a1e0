#pragma once

#include "engine/display/Quad.hpp"
#include "engine/display/Texture.hpp"

namespace engine {

/// A quad that shows a texture, tinted by its colour. Without a texture it draws nothing.
class Image : public Quad {
public:
    /// As large as the texture.
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return _texture; }

    /// The image keeps its size; `readjustSize` gives it the new texture's.
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }
    void readjustSize();
    using Quad::readjustSize;

    /// The middle of a nine-slice, in the texture's pixels: under the image's own scale the corners keep their size.
    void setScale9Grid(const std::optional<Rectangle>& grid) { _grid = grid; }

    /// From 0 to 1 over the texture's region.
    void setTexCoords(std::size_t corner, Point texCoords) { _texCoords.at(corner) = texCoords; }

protected:
    void paintContent(Painter& painter, const Placement& placement) const override;

private:
    void paintNineSlices(Painter& painter, const Placement& placement) const;

    TexturePtr _texture;
    std::optional<Rectangle> _grid;
    std::array<Point, 4> _texCoords{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
};

using ImagePtr = std::shared_ptr<Image>;

}
