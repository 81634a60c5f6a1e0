#pragma once

#include "tools/bake/animations/Layer.hpp"

namespace bake {

/// A stretch of a layer's motion in which every property changes at a steady rate.
struct Key {
    int time;
    Pose pose;
    /// Change per millisecond.
    Values slopes{};
};

/// How far the keys may stray from the source.
constexpr Values TOLERANCES = {0.2, 0.2, 0.002, 0.002, 0.002, 0.008};

/// Follows the layer with as few keys as the tolerances allow, and closes with one at `length`.
std::vector<Key> fitKeys(const Layer& layer, int length);

}
