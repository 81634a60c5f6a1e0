#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// Running lights around a reel window, which is centred on the origin.
class ReelsFrameDecoration final : public engine::Sprite {
public:
    ReelsFrameDecoration(double width, double height, std::string_view animationName);

private:
    engine::Node& addLight(std::string_view animationName, double x, double y);
};

}
