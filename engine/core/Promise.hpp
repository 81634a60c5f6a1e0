#pragma once

#include "engine/core/PromiseState.hpp"

#include <type_traits>
#include <vector>

namespace engine {

template <typename T>
class Deferred;

/// A promise whose value is of no interest: the outcome alone. Copies refer to the same promise and compare equal.
class AnyPromise {
public:
    using FailureHandler = std::function<void(const ErrorPtr&)>;

    PromiseStatus status() const { return _state->status(); }
    bool pending() const { return status() == PromiseStatus::Pending; }
    bool operator==(const AnyPromise&) const = default;

    /// Calls the handler on this outcome.
    void on(PromiseStatus outcome, Lifetime& owner, std::function<void()> handler) const;
    void onFailure(Lifetime& owner, FailureHandler handler) const;
    void onProgress(Lifetime& owner, std::function<void(double)> handler) const;

    /// Calls the handler on any outcome.
    void always(Lifetime& owner, std::function<void()> handler) const;

protected:
    explicit AnyPromise(std::shared_ptr<PromiseState> state);

    PromiseState& state() const { return *_state; }

private:
    std::shared_ptr<PromiseState> _state;
};

/// The result of an operation that is still under way. Handlers run synchronously and in order when it settles, or at
/// once if it has. `then` and `fail` return this same promise: they add handlers and do not chain.
template <typename T = void>
class Promise : public AnyPromise {
public:
    static Promise resolved()
        requires std::is_void_v<T>
    {
        const Deferred<T> deferred;
        deferred.resolve();
        return deferred.promise();
    }

    template <typename Value = T>
    static Promise resolved(Value&& value)
    {
        const Deferred<T> deferred;
        deferred.resolve(std::forward<Value>(value));
        return deferred.promise();
    }

    static Promise rejected(ErrorPtr error)
    {
        const Deferred<T> deferred;
        deferred.reject(std::move(error));
        return deferred.promise();
    }

    /// The handler takes the value, or nothing.
    template <typename Handler>
    const Promise& then(Lifetime& owner, Handler handler) const
    {
        if constexpr (std::is_invocable_v<Handler&>) {
            on(PromiseStatus::Resolved, owner, std::move(handler));
        } else {
            state().addHandler(owner, [handler = std::move(handler)](const PromiseState& settled) mutable {
                if (settled.status() == PromiseStatus::Resolved) {
                    handler(*static_cast<const T*>(settled.value()));
                }
            });
        }
        return *this;
    }

    /// The handler takes the error, or nothing.
    template <typename Handler>
    const Promise& fail(Lifetime& owner, Handler handler) const
    {
        if constexpr (std::is_invocable_v<Handler&>) {
            on(PromiseStatus::Rejected, owner, std::move(handler));
        } else {
            onFailure(owner, std::move(handler));
        }
        return *this;
    }

    template <typename OnValue, typename OnError>
    const Promise& then(Lifetime& owner, OnValue onValue, OnError onError) const
    {
        const Promise held = *this;
        held.then(owner, std::move(onValue)).fail(owner, std::move(onError));
        return *this;
    }

private:
    friend class Deferred<T>;

    explicit Promise(std::shared_ptr<PromiseState> shared)
        : AnyPromise(std::move(shared))
    {
    }
};

/// The settling side of a promise. Copies refer to the same promise; only the first outcome counts.
template <typename T = void>
class Deferred {
public:
    Promise<T> promise() const { return Promise<T>(_state); }
    bool pending() const { return _state->status() == PromiseStatus::Pending; }
    bool operator==(const Deferred&) const = default;

    void resolve() const
        requires std::is_void_v<T>
    {
        _state->settle(PromiseStatus::Resolved, nullptr, nullptr);
    }

    template <typename Value = T>
    void resolve(Value&& value) const
    {
        _state->settle(PromiseStatus::Resolved, std::make_shared<T>(std::forward<Value>(value)), nullptr);
    }

    void reject(ErrorPtr error) const { _state->settle(PromiseStatus::Rejected, nullptr, std::move(error)); }
    void abort() const { _state->settle(PromiseStatus::Aborted, nullptr, nullptr); }
    void progress(double ratio) const { _state->reportProgress(ratio); }

    /// Resolves or rejects as the source does.
    void follow(Lifetime& owner, const Promise<T>& source) const
    {
        if constexpr (std::is_void_v<T>) {
            source.then(owner, [self = *this] { self.resolve(); });
        } else {
            source.then(owner, [self = *this](const T& value) { self.resolve(value); });
        }
        source.onFailure(owner, [self = *this](const ErrorPtr& error) { self.reject(error); });
    }

    /// Settles as the source does, an abort included.
    void mirror(Lifetime& owner, const Promise<T>& source) const
    {
        follow(owner, source);
        source.on(PromiseStatus::Aborted, owner, [self = *this] { self.abort(); });
    }

    /// Puts the interceptor around the settlement, for instance to stop a watchdog or to catch what handlers throw.
    void intercept(Lifetime& owner, PromiseState::Interceptor::Function interceptor) const
    {
        _state->setInterceptor(owner, std::move(interceptor));
    }

private:
    std::shared_ptr<PromiseState> _state = std::make_shared<PromiseState>();
};

/// Resolves when all have resolved, at once for none. The first rejection or abort is passed on.
Promise<> whenAll(Lifetime& owner, const std::vector<AnyPromise>& promises);

}
