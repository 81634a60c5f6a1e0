#pragma once

#include "engine/display/Mesh.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// A player's picture, cut to a disc about the origin. It shows a stand-in until it is given one.
class GizmoAvatar final : public engine::Sprite {
public:
    explicit GizmoAvatar(double diameter);

    const engine::TexturePtr& texture() const { return _disc->texture(); }
    void updateTexture(engine::TexturePtr texture) { _disc->setTexture(std::move(texture)); }

private:
    std::shared_ptr<engine::Mesh> _disc;
};

}
