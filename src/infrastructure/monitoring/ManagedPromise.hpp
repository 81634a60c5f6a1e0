#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

/// What a managed promise was created with.
struct ManagedPromiseDetails {
    std::uint32_t id = 0;
    std::string label;
    engine::Json properties;
    engine::Milliseconds timeout{};
    bool failOnTimeout = false;

    std::string toString() const;
};

/// A deferred with a label and a watchdog, made by ManagedPromiseFactory. What its handlers throw is logged and does
/// not reach the code that settles it. It behaves the same when it is copied into a plain deferred.
template <typename T = void>
class ManagedPromise : public engine::Deferred<T> {
public:
    const engine::Json& properties() const { return _details->properties; }
    std::string toString() const { return _details->toString(); }

private:
    friend class ManagedPromiseFactory;

    ManagedPromise() = default;

    std::shared_ptr<const ManagedPromiseDetails> _details;
};

}
