#pragma once

#include "engine/core/Error.hpp"

#include <utility>

namespace engine {

/// Base of the few objects of which a running program has one, so that it need not be handed to every node.
/// The object is the current one from its construction to its destruction.
template <typename Self>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool exists() { return _current != nullptr; }

    static Self& current()
    {
        if (!_current) {
            throw Error("Used before it was created or after it was destroyed");
        }
        return static_cast<Self&>(*_current);
    }

protected:
    Ambient()
        : _previous(std::exchange(_current, this))
    {
    }
    ~Ambient() { _current = _previous; }

private:
    static inline Ambient* _current = nullptr;
    Ambient* _previous;
};

}
