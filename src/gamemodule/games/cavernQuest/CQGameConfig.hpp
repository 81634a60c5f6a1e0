#pragma once

#include "games/slots/config/IGameConfig.hpp"

namespace reelhaven {

/// The configuration of Cavern Quest.
struct CQGameConfig final : IGameConfig {
    CQGameConfig();
};

}
