/*
 * Takes a promise from pending to one final outcome. Handlers added while it is pending are kept
 * in a list that settling walks; a handler added later runs at once in the caller. Settling goes
 * through the interceptor if an active one is set, and status, value and error are written before
 * the handlers run, so they see the finished state.
 */
#include "engine/core/PromiseState.hpp"

namespace engine {

void PromiseState::addHandler(Lifetime& owner, Handler::Function handler)
{
    if (_status == PromiseStatus::Pending) {
        _handlers.add(std::make_shared<Handler>(owner, std::move(handler)));
    } else if (owner.alive()) {
        // The handler gets a reference to this state and may drop its last other owner.
        const auto self = shared_from_this();
        handler(*this);
    }
}

void PromiseState::addProgressHandler(Lifetime& owner, std::function<void(double)> handler)
{
    if (_status == PromiseStatus::Pending) {
        _progressHandlers.add(std::make_shared<Callback<double>>(owner, std::move(handler)));
    }
}

void PromiseState::setInterceptor(Lifetime& owner, Interceptor::Function interceptor)
{
    _interceptor = std::make_shared<Interceptor>(owner, std::move(interceptor));
}

void PromiseState::settle(PromiseStatus outcome, std::shared_ptr<const void> value, ErrorPtr error)
{
    if (_status != PromiseStatus::Pending) {
        return;
    }
    // A handler may drop the last deferred and promise.
    const auto self = shared_from_this();
    const std::function<void()> step = [&] {
        _status = outcome;
        _value = std::move(value);
        _error = std::move(error);
        runHandlers();
    };
    // The field is emptied before the call, so an interceptor is asked once at most. A cancelled
    // one is passed over.
    if (const auto interceptor = std::exchange(_interceptor, nullptr); interceptor && interceptor->active()) {
        interceptor->callOnce(outcome, step);
    } else {
        step();
    }
}

void PromiseState::reportProgress(double ratio)
{
    _progressHandlers.forEach([&](Callback<double>& handler) { handler(ratio); });
}

void PromiseState::runHandlers()
{
    // Cancelled first, so a handler that reports progress reaches no receiver.
    _progressHandlers.cancelAll();

    std::exception_ptr firstFailure;
    _handlers.forEach([&](Handler& handler) {
        try {
            handler.callOnce(*this);
        } catch (...) {
            // If the first and third handlers throw, the third's exception is reported here and
            // the first's is rethrown after the walk.
            if (firstFailure) {
                reportCurrentError("a promise handler");
            } else {
                firstFailure = std::current_exception();
            }
        }
    });
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

}
