#pragma once

#include "engine/core/Lifetime.hpp"

#include <memory>

namespace engine {
class LifeCycle;
}

namespace reelhaven {

class OrvaneMessageDispatcher;

/// Follows the application into the background and back, and tracks and announces each change.
class ApplicationStatus final : public engine::Owner {
public:
    ApplicationStatus(engine::LifeCycle& lifeCycle, OrvaneMessageDispatcher& dispatcher);

    bool isActive() const { return _active; }
    bool isInactive() const { return !_active; }

private:
    void onActivate();
    void onDeactivate();

    OrvaneMessageDispatcher& _dispatcher;
    bool _active = true;
};

/// The type under which the container publishes the status. It is null until the first bootstrap attempt.
using ApplicationStatusPtr = std::shared_ptr<const ApplicationStatus>;

}
