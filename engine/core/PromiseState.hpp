#pragma once

#include "engine/core/Callback.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/RegistrationList.hpp"

#include <memory>

namespace engine {

enum class PromiseStatus { Pending, Resolved, Rejected, Aborted };

/// What a deferred and its promises share. The value's type is erased, so that this is compiled once.
class PromiseState : public std::enable_shared_from_this<PromiseState> {
public:
    using Handler = Callback<const PromiseState&>;

    /// Is given the outcome and the step that settles the promise and runs its handlers, and must call that step.
    using Interceptor = Callback<PromiseStatus, const std::function<void()>&>;

    PromiseStatus status() const { return _status; }
    const void* value() const { return _value.get(); }
    const ErrorPtr& error() const { return _error; }

    void addHandler(Lifetime& owner, Handler::Function handler);
    void addProgressHandler(Lifetime& owner, std::function<void(double)> handler);
    void setInterceptor(Lifetime& owner, Interceptor::Function interceptor);

    /// Runs every handler. If some throw, the first exception is thrown on once all have run.
    void settle(PromiseStatus outcome, std::shared_ptr<const void> value, ErrorPtr error);
    void reportProgress(double ratio);

private:
    void runHandlers();

    PromiseStatus _status = PromiseStatus::Pending;
    std::shared_ptr<const void> _value;
    ErrorPtr _error;
    RegistrationList<Handler> _handlers;
    RegistrationList<Callback<double>> _progressHandlers;
    std::shared_ptr<Interceptor> _interceptor;
};

}
