#pragma once

#include <array>
#include <string>

namespace bake {

/// The properties that move, as indices into `Values`.
enum Property { X, Y, ScaleX, ScaleY, Rotation, Opacity, PROPERTY_COUNT };

/// Rotation is in radians.
using Values = std::array<double, PROPERTY_COUNT>;

/// How one layer shows at one moment.
struct Pose {
    Values values = {0, 0, 1, 1, 0, 1};
    bool visible = true;
    std::string_view picture;
};

}
