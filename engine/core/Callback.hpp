#pragma once

#include "engine/core/Lifetime.hpp"

#include <functional>
#include <utility>

namespace engine {

/// A function tied to its owner's lifetime. Whoever calls it holds a reference to it for the length of the call.
template <typename... Args>
class Callback : public Registration {
public:
    using Function = std::function<void(Args...)>;

    Callback(Lifetime& owner, Function function)
        : Registration(owner)
        , _function(active() ? std::move(function) : nullptr)
    {
    }

    /// Does nothing once cancelled.
    void operator()(Args... args)
    {
        if (active() && _function) {
            const Call call(*this);
            _function(std::forward<Args>(args)...);
        }
    }

    /// Calls the function for the last time. The callback is already inactive while it runs.
    void callOnce(Args... args)
    {
        if (active() && _function) {
            const Call call(*this);
            cancel();
            _function(std::forward<Args>(args)...);
        }
    }

protected:
    void release() override
    {
        // A function that cancels itself still needs its captures until it returns.
        if (_runningCalls == 0) {
            const Function released = std::exchange(_function, nullptr);
        }
    }

private:
    struct Call {
        explicit Call(Callback& called)
            : callback(called)
        {
            ++callback._runningCalls;
        }
        ~Call()
        {
            --callback._runningCalls;
            if (!callback.active()) {
                callback.Callback::release();
            }
        }
        Callback& callback;
    };

    Function _function;
    int _runningCalls = 0;
};

/// Wraps a function for code that stores plain functions: the wrapper does nothing once the owner has ended.
/// Name the parameter types, as in `owned<int>(lifetime(), [this](int count) { ... })`.
template <typename... Args>
std::function<void(Args...)> owned(Lifetime& owner, typename Callback<Args...>::Function function)
{
    return [callback = std::make_shared<Callback<Args...>>(owner, std::move(function))](Args... args) {
        // The copy keeps the callback alive through a call that destroys this wrapper.
        const auto held = callback; // NOLINT(performance-unnecessary-copy-initialization)
        (*held)(std::forward<Args>(args)...);
    };
}

}
