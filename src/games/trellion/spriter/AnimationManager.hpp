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

    /// Keeps the files loaded so far beside those of the lists that follow, until the screen ends. A screen that
    /// stays on show while the next one's files load thus goes on playing its own.
    static void keepLoadedFilesWhile(engine::Lifetime& screen);

    /// Null if the file is loaded neither for the screen on show nor for one that is kept.
    static AnimationData getAnimationData(std::string_view name);
};

}
