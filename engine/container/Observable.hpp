#pragma once

#include "engine/core/Signal.hpp"

namespace engine {

/// A value that announces its changes. Setting an equal value announces nothing.
template <typename T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T initial)
        : _value(std::move(initial))
    {
    }

    const T& get() const { return _value; }

    void set(T value)
    {
        if (!(value == _value)) {
            const T previous = std::exchange(_value, value);
            _changed.emit(previous, value);
        }
    }

    /// Calls the setter at once and after every change.
    Handle bind(Lifetime& owner, std::function<void(const T&)> setter) const
    {
        // A setter may change the value again, and the setters after it must still end on the latest one.
        Handle handle = onChange(owner, [this, setter](const T&, const T&) { setter(T(_value)); });
        if (owner.alive()) {
            setter(T(_value));
        }
        return handle;
    }

    /// The handler is given the old and the new value.
    Handle onChange(Lifetime& owner, std::function<void(const T&, const T&)> handler) const
    {
        return _changed.connect(owner, std::move(handler));
    }

private:
    T _value{};
    mutable Signal<const T&, const T&> _changed;
};

}
