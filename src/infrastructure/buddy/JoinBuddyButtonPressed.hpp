#pragma once

#include "infrastructure/player/PlayerDetails.hpp"

namespace reelhaven {

/// The player wants to sit at a buddy's table.
struct JoinBuddyButtonPressed {
    PlayerLocation location;
};

}
