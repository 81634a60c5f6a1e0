#pragma once

#include "engine/core/Signal.hpp"

namespace engine {

/// The application as the operating system sees it.
class LifeCycle {
public:
    virtual ~LifeCycle() = default;

    /// Ends the application once the running event is over.
    virtual void exit() = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;

    Signal<> activated;
    Signal<> deactivated;
};

}
