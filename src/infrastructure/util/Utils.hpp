#pragma once

#include "engine/core/Loop.hpp"

namespace reelhaven::Utils {

/// Calls the function once with the arguments after the delay, unless the owner has ended by then.
template <typename Function, typename... Args>
void delayedCall(engine::Lifetime& owner, Function function, engine::Milliseconds delay, Args... arguments)
{
    engine::after(owner, delay, [function = std::move(function), arguments...]() mutable { function(arguments...); });
}

}
