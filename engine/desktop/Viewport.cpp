/*
 * Fits a stage into a window with one scale for both axes, worked out once in the constructor, and
 * maps stage rectangles to whole window pixels with it.
 */
#include "engine/desktop/Viewport.hpp"

#include "engine/core/Numbers.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Both sizes count as at least 1, so an empty window or stage gives neither a zero scale nor a
// division by zero.
double ratio(int window, int stage)
{
    return static_cast<double>(std::max(window, 1)) / std::max(stage, 1);
}

}

// A stage of 100 by 50 in a window of 300 by 200 gets the smaller of 3 and 4 as its scale, so it
// covers 300 by 150 and starts at left 0, top 25.
Viewport::Viewport(PictureSize stage, PictureSize window)
    : _stage(stage)
    , _scale(std::min(ratio(window.width, stage.width), ratio(window.height, stage.height)))
    , _left(std::floor((window.width - std::round(stage.width * _scale)) / 2))
    , _top(std::floor((window.height - std::round(stage.height * _scale)) / 2))
{
}

ClipRectangle Viewport::toWindow(const ClipRectangle& onStage) const
{
    // Edges are rounded rather than sizes, so rectangles that touch on the stage also touch in the
    // window.
    const auto edge = [this](double offset, double position, int limit) {
        return clampToInt(std::round(offset + std::clamp<double>(position, 0, std::max(limit, 0)) * _scale));
    };
    const int left = edge(_left, onStage.x, _stage.width);
    const int top = edge(_top, onStage.y, _stage.height);
    const int right = edge(_left, static_cast<double>(onStage.x) + onStage.width, _stage.width);
    const int bottom = edge(_top, static_cast<double>(onStage.y) + onStage.height, _stage.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}
