#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Lifetime.hpp"

#include <functional>

namespace reelhaven {

/// A social reply that failed, as one with damage in it does, is asked for again after this time, so that what the
/// player sees follows the server without waiting for the next screen or push. The mediators and the buddy stores
/// share it.
inline constexpr engine::Seconds SOCIAL_RETRY_INTERVAL{30};

/// Calls `ask` after the retry interval, while the owner lives. A lost session is not asked again here: the log-in
/// that mends it builds the views afresh. The handle calls off a retry that a newer one replaces.
engine::Handle askAgainLater(engine::Lifetime& owner, std::function<void()> ask);

}
