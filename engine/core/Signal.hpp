#pragma once

#include "engine/core/Callback.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/RegistrationList.hpp"

namespace engine {

/// Tells its receivers, in the order in which they connected. An exception in one is logged and spares the others.
template <typename... Args>
class Signal {
public:
    Handle connect(Lifetime& owner, std::function<void(Args...)> receiver)
    {
        return _receivers.add(std::make_shared<Callback<Args...>>(owner, std::move(receiver)));
    }

    /// A receiver may connect, cancel, emit again or destroy the signal.
    void emit(Args... args) const
    {
        _receivers.forEach([&](Callback<Args...>& receiver) { guarded("a signal", [&] { receiver(args...); }); });
    }

    bool hasReceivers() const { return _receivers.anyActive(); }
    void disconnectAll() { _receivers.cancelAll(); }

private:
    RegistrationList<Callback<Args...>> _receivers;
};

}
