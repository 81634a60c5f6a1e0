/*
 * Gives promises a number, a time-out watchdog and guarded handlers. `describe` fixes the details,
 * then `watch` starts the timer and returns the function that surrounds the settlement: it cancels
 * the timer, traces the outcome and runs the handlers. If the timer fires first, `onTimeOut` logs
 * and tracks that and, when the promise asks for it, rejects, which passes through the same
 * function.
 */
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/MonitorService.hpp"
#include "infrastructure/tracking/TrackingService.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::PromiseStatus;

namespace {

constexpr OrvaneLogger LOG("ManagedPromise");

// Runs the settlement and turns whatever it throws into a logged error with the given code,
// keeping the thrown error as the cause. With the kind "Fail" the message begins "Fail handler
// threw an error", followed by the promise's text in brackets.
void runHandlers(const std::function<void()>& settle, int code, std::string_view kind, const std::string& promise)
{
    try {
        settle();
    } catch (...) {
        const engine::ErrorPtr error =
            makeError(code, fmt::format("{} handler threw an error ({})", kind, promise), engine::currentError());
        LOG.error(error->message(), error);
    }
}

}

ManagedPromiseFactory::ManagedPromiseFactory(MonitorService& monitor, TrackingService& tracking)
    : _monitor(monitor)
    , _tracking(tracking)
{
}

ManagedPromiseFactory::Details ManagedPromiseFactory::describe(std::string label, engine::Json properties,
                                                               engine::Milliseconds timeout, bool failOnTimeout)
{
    // Ids start at 1 and rise by one per promise. Properties that are none become an empty object,
    // so readers find an object there.
    return std::make_shared<ManagedPromiseDetails>(ManagedPromiseDetails{
        _nextId++, std::move(label), properties.isNone() ? engine::Json::object() : std::move(properties), timeout,
        failOnTimeout});
}

engine::PromiseState::Interceptor::Function ManagedPromiseFactory::watch(const Details& details, Reject reject)
{
    // Bound to the factory's lifetime, because the callback uses `this`. The details are captured
    // as a shared pointer and so outlast the call.
    MonitorPromise watchdog = _monitor.invokeFunctionOnceAfter(
        lifetime(), [this, details, reject = std::move(reject)] { onTimeOut(*details, reject); }, details->timeout);

    return [details, watchdog](PromiseStatus outcome, const std::function<void()>& settle) mutable {
        const std::string promise = details->toString();
        // Cancelled before the handlers run, so a settled promise is not reported as late. After a
        // time-out rejection the timer has already fired, and this does nothing.
        watchdog.cancel();
        if (outcome == PromiseStatus::Resolved) {
            LOG.trace(promise + " was resolved");
            runHandlers(settle, OrvaneErrorCodes::PROMISE_COMPLETE_HANDLER_ERROR, "Complete", promise);
        } else if (outcome == PromiseStatus::Rejected) {
            LOG.trace(promise + " was rejected");
            runHandlers(settle, OrvaneErrorCodes::PROMISE_FAIL_HANDLER_ERROR, "Fail", promise);
        } else {
            LOG.trace(promise + " was aborted");
            // An abort settles without the guard, so anything thrown here goes on to the caller.
            settle();
        }
    };
}

void ManagedPromiseFactory::onTimeOut(const ManagedPromiseDetails& details, const Reject& reject)
{
    const std::string millis = engine::numberToText(engine::roundHalfUp(details.timeout.count()));
    LOG.trace(fmt::format("onTimeOut invoked. label={}, timeoutMillis={}, failOnTimeout={}", details.label, millis,
                          details.failOnTimeout));

    const engine::ErrorPtr error = makeError(OrvaneErrorCodes::PROMISE_TIMED_OUT,
                                             fmt::format("{} promised timed out after {}ms, (onFailThrowError={})",
                                                         details.label, millis, details.failOnTimeout));
    LOG.warn(fmt::format("{} was not been finalized after {} millis", details.label, millis), error);
    _tracking.track({"promise", "timeout/" + details.label});
    // Without the flag the promise stays pending after the warning, and a late answer can still
    // settle it.
    if (details.failOnTimeout) {
        reject(error);
    }
}

}
