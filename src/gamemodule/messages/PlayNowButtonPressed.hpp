#pragma once

#include <string>

namespace reelhaven {

/// The player has chosen a machine in the lobby.
struct PlayNowButtonPressed {
    std::string gameVariation;
};

}
