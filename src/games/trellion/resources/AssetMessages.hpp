#pragma once

#include "engine/core/Error.hpp"

namespace reelhaven {

/// The textures of one atlas group are back after a loss of the GPU context.
struct TexturesRestoredMessage {};

/// An atlas is missing or damaged, so its group will never complete.
struct AtlasGroupFailedMessage {
    std::string atlasName;
    engine::ErrorPtr error;
};

}
