#pragma once

#include "engine/core/Clock.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// A piece of treasure that rises out of its origin, falls, and disposes itself. It moves by the frame.
class Gem final : public engine::Sprite {
public:
    Gem();

private:
    void fly();

    engine::ImagePtr _image;
    int _framesLeft = 200;
    engine::Point _velocity;
    double _spin;
};

/// After the delay, a fountain of gems on top of the scene.
void startEmittingGems(engine::Sprite& scene, engine::Point source, engine::Seconds delay);

}
