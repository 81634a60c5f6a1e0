#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/monitoring/ManagedPromise.hpp"

namespace reelhaven {

class MonitorService;
class TrackingService;

/// Makes the deferreds of every operation that waits for the outside world. When the watchdog runs out it warns, and
/// only a promise made to fail on time-out is rejected.
class ManagedPromiseFactory final : public engine::Service {
public:
    static constexpr engine::Milliseconds PROMISE_TIMEOUT_MILLIS{15'000};

    ManagedPromiseFactory(MonitorService& monitor, TrackingService& tracking);

    template <typename T = void>
    engine::Deferred<T> create(std::string label, engine::Milliseconds timeout = PROMISE_TIMEOUT_MILLIS,
                               bool failOnTimeout = false)
    {
        return createWithProperties<T>(std::move(label), engine::Json::object(), timeout, failOnTimeout);
    }

    template <typename T = void>
    ManagedPromise<T> createWithProperties(std::string label, engine::Json properties,
                                           engine::Milliseconds timeout = PROMISE_TIMEOUT_MILLIS,
                                           bool failOnTimeout = false)
    {
        ManagedPromise<T> managed;
        managed._details = describe(std::move(label), std::move(properties), timeout, failOnTimeout);
        managed.intercept(lifetime(), watch(managed._details,
                                            [managed](engine::ErrorPtr error) { managed.reject(std::move(error)); }));
        return managed;
    }

private:
    using Details = std::shared_ptr<const ManagedPromiseDetails>;
    using Reject = std::function<void(engine::ErrorPtr)>;

    Details describe(std::string label, engine::Json properties, engine::Milliseconds timeout, bool failOnTimeout);

    /// Starts the watchdog and returns what is to surround the settlement.
    engine::PromiseState::Interceptor::Function watch(const Details& details, Reject reject);
    void onTimeOut(const ManagedPromiseDetails& details, const Reject& reject);

    MonitorService& _monitor;
    TrackingService& _tracking;
    std::uint32_t _nextId = 1;
};

}
