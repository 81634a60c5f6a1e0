#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// A wheel machine's scene, in the middle of the stage, and the overlay that darkens it while the bonus wheel is up.
class WheelMachineBackground : public engine::Sprite {
public:
    void showOverlay(bool show);

protected:
    /// The scene has its origin in its middle. The scale is on top of the stage's.
    WheelMachineBackground(const engine::NodePtr& scene, double scale);

private:
    engine::ImagePtr _overlay;
};

}
