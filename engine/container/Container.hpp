#pragma once

#include "engine/container/MessageBus.hpp"
#include "engine/container/Observable.hpp"
#include "engine/container/Service.hpp"
#include "engine/container/TypeKey.hpp"
#include "engine/core/Ambient.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Creation { Eager, Lazy };

/// Sent on the bus when an object has joined the container and has been set up.
template <typename T>
struct Joined {
    T& object;
};

/// Holds the application's singletons and its message bus. Registering them is in Wiring.hpp.
class Container final : public Ambient<Container> {
public:
    /// How to make one singleton, and the types under which it is found.
    struct Recipe {
        struct Facet {
            TypeKey type;
            void* (*cast)(void* object);
        };

        std::vector<Facet> facets;
        std::function<std::shared_ptr<void>()> create;
        Service* (*asService)(void* object) = nullptr;
        Creation creation = Creation::Eager;
        std::string id;
    };

    Container();
    ~Container();

    MessageBus& bus() { return _bus; }

    /// Lasts as long as the singletons do.
    Lifetime& lifetime() { return _lifetime; }

    void add(Recipe recipe);

    /// Makes an object that somebody else owns available for lookup and injection.
    template <typename T>
    void provide(T& object)
    {
        add({.facets = {{TypeKey::of<T>(), [](void* self) { return self; }}},
             .create = [address = std::addressof(object)] {
                 return std::shared_ptr<void>(std::shared_ptr<void>(), address);
             }});
    }

    /// Creates every singleton that is not lazy.
    void build();

    /// The one singleton of this class or interface. Throws an Error if there is none or more than one.
    template <typename T>
    T& get()
    {
        return *static_cast<T*>(lookUp(TypeKey::of<T>(), {}));
    }

    template <typename T>
    T& getById(std::string_view id)
    {
        return *static_cast<T*>(lookUp(TypeKey::of<T>(), id));
    }

    template <typename T>
    std::vector<T*> getAll()
    {
        std::vector<T*> all;
        for (void* object : lookUpAll(TypeKey::of<T>())) {
            all.push_back(static_cast<T*>(object));
        }
        return all;
    }

    /// The application's own object of a class that is not registered, made on first use and gone with the container.
    /// This is what stands behind a `getInstance`.
    template <typename T>
    T& instance()
    {
        Recipe recipe{.create = [] { return std::shared_ptr<void>(std::make_shared<T>()); }};
        if constexpr (std::is_base_of_v<Service, T>) {
            recipe.asService = [](void* object) -> Service* { return static_cast<T*>(object); };
        }
        return *static_cast<T*>(soleInstance(TypeKey::of<T>(), std::move(recipe)));
    }

    /// The value that is published under this type: its publisher sets it and its subscribers bind to it.
    template <typename T>
    Observable<T>& published()
    {
        return instance<Observable<T>>();
    }

    /// Tells the observers of its type that an object made elsewhere is ready.
    template <typename T>
    void announce(T& object)
    {
        _bus.dispatch(Joined<T>{object});
    }

private:
    struct Entry;
    struct Entries;

    void* lookUp(TypeKey type, std::string_view id);
    std::vector<void*> lookUpAll(TypeKey type);
    void* soleInstance(TypeKey type, Recipe recipe);
    void* objectOf(Entry& entry);
    void setUpNewServices();

    MessageBus _bus;
    Lifetime _lifetime;
    std::unique_ptr<Entries> _entries;
};

}
