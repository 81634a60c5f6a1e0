#pragma once

#include "sandbox/server/players/Player.hpp"

namespace sandbox {

/// The made-up regulars who keep a lone player company. They are the same in every sandbox.
std::vector<Player> makeHousePlayers();

}
