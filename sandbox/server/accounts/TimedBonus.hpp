#pragma once

#include "engine/core/Clock.hpp"
#include "sandbox/server/Module.hpp"

namespace sandbox {

/// The gift of chips that a player can collect again after a pause. A new player's first one is ready at once.
class TimedBonus final : public Module {
public:
    static constexpr double CHIPS = 5000;
    static constexpr engine::Milliseconds PAUSE = 15min;

    explicit TimedBonus(Server& server);
};

}
