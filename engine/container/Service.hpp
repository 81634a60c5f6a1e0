#pragma once

#include "engine/core/Lifetime.hpp"

namespace engine {

template <typename T>
class Wiring;

/// Base of a singleton in the container.
///
/// Its constructor takes its collaborators by reference and only stores them. A service with message handlers lists
/// them in `static void wire(Wiring<Self>&)`.
class Service : public Owner {
protected:
    /// Runs once the service and everything that it was given exist. It may look up further services, also ones that
    /// depend on this one.
    virtual void setUp() {}

private:
    friend class Container;
};

}
