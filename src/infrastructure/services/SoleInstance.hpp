#pragma once

#include "engine/container/Container.hpp"

namespace reelhaven {

namespace detail {

template <typename T>
struct SoleInstanceMark {
    bool made = false;
};

}

/// What a `getInstance` returns: the running application's one object of the class, made on first use.
template <typename T>
T& soleInstance()
{
    engine::Container& container = engine::Container::current();
    T& object = container.instance<T>();
    container.instance<detail::SoleInstanceMark<T>>().made = true;
    return object;
}

/// Lets a constructor notice that it is making a second object.
template <typename T>
bool soleInstanceExists()
{
    return engine::Container::exists() && engine::Container::current().instance<detail::SoleInstanceMark<T>>().made;
}

inline constexpr std::string_view SECOND_INSTANCE_WARNING = "This is singleton. Access functions trough getInstance()";

}
