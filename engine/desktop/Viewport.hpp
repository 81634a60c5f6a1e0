#pragma once

#include "engine/desktop/PictureSize.hpp"
#include "engine/runtime/DrawList.hpp"

namespace engine {

/// Where the stage lies in a window: as large as fits, centred, with black bars beside it.
class Viewport {
public:
    Viewport(PictureSize stage, PictureSize window);

    ClipRectangle area() const { return toWindow({0, 0, _stage.width, _stage.height}); }
    ClipRectangle toWindow(const ClipRectangle& onStage) const;

    double stageX(double windowX) const { return (windowX - _left) / _scale; }
    double stageY(double windowY) const { return (windowY - _top) / _scale; }

private:
    PictureSize _stage;
    double _scale;
    double _left;
    double _top;
};

}
