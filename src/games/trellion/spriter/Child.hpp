#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "games/trellion/spriter/AnimationData.hpp"

namespace reelhaven {

/// One layer of a playing animation: a picture that moves from key to key.
class Child final : public engine::Sprite {
public:
    explicit Child(std::shared_ptr<const AnimationLayer> layer);

    engine::Color color() const { return _image->color(); }
    void setColor(engine::Color color) { _image->setColor(color); }

    /// Shows the pose at this time, in milliseconds.
    void update(double time);

    /// Puts the node in the place of the layer's picture, if that shows the named region now.
    void replaceImage(const engine::NodePtr& replacement, std::string_view regionName);

private:
    void moveToNextKey();

    std::shared_ptr<const AnimationLayer> _layer;
    std::vector<engine::TexturePtr> _animTextures;
    const AnimationKey* _key = &_layer->frames.front();
    engine::ImagePtr _image;
};

}
