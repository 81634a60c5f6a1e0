#pragma once

#include "sandbox/server/Module.hpp"

namespace sandbox {

/// Rewards each new level and announces it.
class News final : public Module {
public:
    static constexpr int CHIPS_PER_LEVEL = 500;

    explicit News(Server& server);
};

}
