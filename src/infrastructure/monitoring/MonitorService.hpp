#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Loop.hpp"

namespace reelhaven {

/// The handle of a one-shot timer. Cancelling one that has fired does nothing.
using MonitorPromise = engine::Handle;

/// Supplies the timers behind the watchdogs.
class MonitorService final : public engine::Service {
public:
    MonitorPromise invokeFunctionOnceAfter(engine::Lifetime& owner, std::function<void()> function,
                                           engine::Milliseconds delay) const
    {
        return engine::after(owner, delay, std::move(function));
    }
};

}
