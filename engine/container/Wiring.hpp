#pragma once

#include "engine/container/Container.hpp"

#include <concepts>
#include <utility>

namespace engine {

/// Lists the handlers of the singleton T. They are in place from its registration on, in registration order, and the
/// first message that reaches a lazy singleton creates it.
template <typename T>
class Wiring {
public:
    explicit Wiring(Container& container)
        : _container(container)
    {
    }

    template <typename M, typename Base>
    void on(void (Base::*handler)(const M&))
    {
        _container.bus().on<M>(_container.lifetime(), bound<const M&>(handler));
    }

    template <typename M, typename Base>
    void on(std::string_view selector, void (Base::*handler)(const M&))
    {
        _container.bus().on<M>(_container.lifetime(), selector, bound<const M&>(handler));
    }

    /// For a handler that needs nothing from its message.
    template <typename M, typename Base>
    void on(void (Base::*handler)())
    {
        _container.bus().on<M>(_container.lifetime(), bound<>(handler));
    }

    template <typename M, typename Base>
    void on(std::string_view selector, void (Base::*handler)())
    {
        _container.bus().on<M>(_container.lifetime(), selector, bound<>(handler));
    }

    /// Calls the observer with each object of its parameter's type that is announced to the container.
    template <typename Object, typename Base>
    void observe(void (Base::*observer)(Object&))
    {
        _container.bus().on<Joined<Object>>(
            _container.lifetime(),
            [call = bound<Object&>(observer)](const Joined<Object>& joined) { call(joined.object); });
    }

private:
    template <typename... Args, typename Member>
    auto bound(Member member) const
    {
        return [&container = _container, member](Args... args) { (container.get<T>().*member)(args...); };
    }

    Container& _container;
};

namespace detail {

constexpr std::size_t MAX_DEPENDENCIES = 20;

/// Stands for one constructor parameter of T and turns into the singleton of whatever type that parameter has.
template <typename T, std::size_t Position>
struct Dependency {
    template <typename Needed>
        requires(!std::same_as<std::remove_const_t<Needed>, T>)
    operator Needed&() const
    {
        return container.get<std::remove_const_t<Needed>>();
    }

    Container& container;
};

template <typename T, std::size_t... Positions>
T* createInjected(Container& container, std::index_sequence<Positions...>)
{
    if constexpr (std::is_constructible_v<T, Dependency<T, Positions>...>) {
        // Braces make the dependencies in the order of the parameters.
        return new T{Dependency<T, Positions>{container}...};
    } else {
        static_assert(sizeof...(Positions) < MAX_DEPENDENCIES, "A singleton's constructor takes references only");
        return createInjected<T>(container, std::make_index_sequence<sizeof...(Positions) + 1>());
    }
}

template <typename T, typename Facet>
Container::Recipe::Facet facetOf()
{
    return {TypeKey::of<Facet>(), [](void* object) -> void* { return static_cast<Facet*>(static_cast<T*>(object)); }};
}

}

/// Registers the service T, to be found under its own type and the listed interfaces. Each reference that its
/// constructor takes is filled with the singleton of that type.
template <std::derived_from<Service> T, typename... Interfaces>
void addSingleton(Container& container, Creation creation = Creation::Eager, std::string id = {})
{
    container.add({
        .facets = {detail::facetOf<T, T>(), detail::facetOf<T, Interfaces>()...},
        .create =
            [&container] {
                return std::shared_ptr<void>(detail::createInjected<T>(container, std::index_sequence<>()));
            },
        .asService = [](void* object) -> Service* { return static_cast<T*>(object); },
        .creation = creation,
        .id = std::move(id),
    });
    if constexpr (requires(Wiring<T>& wiring) { T::wire(wiring); }) {
        Wiring<T> wiring(container);
        T::wire(wiring);
    }
}

}
