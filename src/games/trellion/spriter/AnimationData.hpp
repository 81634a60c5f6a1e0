#pragma once

#include "engine/display/Geometry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelhaven {

/// A value at the start of a key, and its change per millisecond.
struct AnimationSlope {
    double start = 0;
    double perMillisecond = 0;

    double after(double milliseconds) const { return start + perMillisecond * milliseconds; }
};

struct AnimationKey {
    double time = 0;

    /// Indices into the layer's frames and textures. Without a picture, the one before stays.
    std::size_t next = 0;
    std::optional<std::size_t> picture;
    double width = 0;
    double height = 0;

    bool visible = false;
    engine::Point pivot;
    AnimationSlope x, y, scaleX, scaleY, rotation, alpha;
};

struct AnimationLayer {
    /// Never empty.
    std::vector<AnimationKey> frames;
    std::vector<std::string> textures;
};

struct AnimationClip {
    std::string name;
    std::vector<AnimationLayer> layers;

    /// Whether it moves at all, or only shows its first pose.
    bool addToJuggler = false;
    double maxTime = 0;
};

/// The animations of one file, shared by all its players.
using AnimationData = std::shared_ptr<const std::vector<AnimationClip>>;

/// Reads an animation file. Throws an Error if it is damaged.
AnimationData decodeAnimationFile(std::string_view bytes);

}
