#pragma once

#include "games/trellion/spriter/AnimationManager.hpp"

namespace reelhaven {

/// The animation files of each screen. Loading one screen's files replaces those of the screen before.
class RHAnimationManager : public AnimationManager {
public:
    static void createShellAnimations(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createLobbyAnimations(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createLuckyDialsAnimations(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createCarnivalLoopsAnimations(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createGummyFallAnimations(engine::Lifetime& owner, std::function<void()> onComplete);
    static void createCavernQuestAnimations(engine::Lifetime& owner, std::function<void()> onComplete);
};

}
