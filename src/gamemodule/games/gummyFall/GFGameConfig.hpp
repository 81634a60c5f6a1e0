#pragma once

#include "games/slots/config/IGameConfig.hpp"

namespace reelhaven {

/// The symbols and the window of Gummy Fall.
struct GFGameConfig final : IGameConfig {
    GFGameConfig();
};

}
