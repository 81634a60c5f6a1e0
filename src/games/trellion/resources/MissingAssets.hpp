#pragma once

#include "engine/core/Log.hpp"

namespace reelhaven {

/// Takes an entry whenever a view needs a picture or an animation that is not loaded. The view carries on without it,
/// but a test fails on these entries, whatever their level.
inline constexpr engine::Logger MISSING_ASSETS("MissingAssets");

}
