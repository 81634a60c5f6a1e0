/*
 * Gives nodes a typed way to listen, on top of an untyped list. The templates wrap each handler in
 * a function that takes an `AnyEvent&`, and pass it on with the event's name and data type. `call`
 * later restores the type inside that wrapper. Member functions also get an identity made of
 * bytes, by which they can be found again and removed.
 */
#pragma once

#include "engine/core/Lifetime.hpp"
#include "engine/core/RegistrationList.hpp"
#include "engine/display/Event.hpp"

#include <functional>
#include <string>
#include <type_traits>

namespace engine {

/// The listening side of a node. A handler takes the `Event<Data>&`, just its data, or nothing.
class EventDispatcher : public Owner {
public:
    // The handler gets no identity, so adding it twice makes two listeners, and
    // `removeEventListener` cannot single it out. It is dropped through the handle or with all the
    // listeners of its event.
    template <typename Data, typename Handler>
    Handle on(const EventType<Data>& type, Lifetime& owner, Handler handler)
    {
        return addListener(type.name, typeid(Data), owner, {},
                           [handler = std::move(handler)](AnyEvent& event) mutable { call<Data>(handler, event); });
    }

    /// A member function as the listener, for as long as its object's lifetime lasts. Adding it twice does nothing.
    template <typename Data, typename Receiver, typename Method>
    void addEventListener(const EventType<Data>& type, Receiver* receiver, Method method)
    {
        addListener(type.name, typeid(Data), receiver->lifetime(), identityOf(receiver, method),
                    [receiver, method](AnyEvent& event) { call<Data>(method, event, receiver); });
    }

    // Finds the listener only if receiver and method are the pair it was added with.
    template <typename Data, typename Receiver, typename Method>
    void removeEventListener(const EventType<Data>& type, Receiver* receiver, Method method)
    {
        removeListeners(type.name, identityOf(receiver, method));
    }

    template <typename Data>
    void removeEventListeners(const EventType<Data>& type)
    {
        removeListeners(type.name, {});
    }

    void removeEventListeners() { _listeners.cancelAll(); }

    // Goes by the name alone; the data type is not compared.
    template <typename Data>
    bool hasEventListener(const EventType<Data>& type) const
    {
        return hasListener(type.name, {});
    }

protected:
    void callListeners(AnyEvent& event) const;

    // Tells the derived class that a listener is about to join, for instance so that it can
    // connect to the frame loop on demand.
    virtual void onListenerAdded(std::string_view name) = 0;

private:
    struct Listener;

    // Picks the form at compile time, the shortest first: a handler that can be called without the
    // data is called so, even if it could take it. For an `EventType<int>`, a handler taking an
    // `int` gets the data, and one taking an `Event<int>&` gets the whole event.
    template <typename Data, typename Handler, typename... Receiver>
    static void call(Handler& handler, AnyEvent& event, Receiver... receiver)
    {
        if constexpr (std::is_invocable_v<Handler&, Receiver...>) {
            std::invoke(handler, receiver...);
        } else if constexpr (std::is_invocable_v<Handler&, Receiver..., const Data&>) {
            std::invoke(handler, receiver..., static_cast<Event<Data>&>(event).data);
        } else {
            std::invoke(handler, receiver..., static_cast<Event<Data>&>(event));
        }
    }

    /// Pointers to members of different types can only be compared by their bytes.
    template <typename Method>
    static std::string identityOf(const Owner* receiver, Method method)
    {
        // The address of the lifetime stands for the receiver. As its bytes are always there, an
        // identity is never empty, which would mean every listener.
        const Lifetime* owner = &receiver->lifetime();
        return std::string(reinterpret_cast<const char*>(&owner), sizeof(void*))
            .append(reinterpret_cast<const char*>(&method), sizeof method);
    }

    // Returns an empty handle if the listener was not added.
    Handle addListener(std::string_view name, const std::type_info& dataType, Lifetime& owner, std::string identity,
                       std::function<void(AnyEvent&)> function);

    /// An empty identity stands for every listener of that event.
    void removeListeners(std::string_view name, std::string_view identity);
    bool hasListener(std::string_view name, std::string_view identity) const;

    RegistrationList<Listener> _listeners;
};

}
