#pragma once

#include "engine/core/Lifetime.hpp"
#include "games/trellion/spriter/AnimationData.hpp"

#include <functional>

namespace reelhaven {

/// The animation files of the screen on show, by name.
class AnimationManager {
public:
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr int MAX_PARALLEL_LOADS = 16;

    /// Replaces the files loaded so far, and the completion of a list that is still under way. A file that keeps
    /// failing is left out.
    static void loadAnimations(const std::vector<std::string_view>& names, engine::Lifetime& owner,
                               std::function<void()> onComplete);

    /// Null if the file is not loaded.
    static AnimationData getAnimationData(std::string_view name);
};

}
