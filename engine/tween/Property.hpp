#pragma once

#include "engine/core/Lifetime.hpp"

namespace engine {

/// A number of an object that can be tweened. Make one with `propertyOf` or `fieldOf`.
struct Property {
    double (*get)(Owner& target);
    void (*set)(Owner& target, double value);

    bool operator==(const Property&) const = default;
};

namespace detail {

template <typename Member, typename Class>
Class& holderOf(Member Class::*, Owner& target)
{
    return dynamic_cast<Class&>(target);
}

template <auto Getter>
double callGetter(Owner& target)
{
    return (holderOf(Getter, target).*Getter)();
}

template <auto Setter>
void callSetter(Owner& target, double value)
{
    (holderOf(Setter, target).*Setter)(value);
}

template <auto Field>
double readField(Owner& target)
{
    return holderOf(Field, target).*Field;
}

template <auto Field>
void writeField(Owner& target, double value)
{
    holderOf(Field, target).*Field = value;
}

}

/// A getter and its setter: `propertyOf<&WinLine::drawn, &WinLine::setDrawn>`.
template <auto Getter, auto Setter>
inline constexpr Property propertyOf{detail::callGetter<Getter>, detail::callSetter<Setter>};

/// A data member of type double: `fieldOf<&Reel::_speed>`.
template <auto Field>
inline constexpr Property fieldOf{detail::readField<Field>, detail::writeField<Field>};

}
