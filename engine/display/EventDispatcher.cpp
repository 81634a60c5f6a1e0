/*
 * Keeps a node's listeners in one list and runs those that fit an event. Adding, removing and
 * asking go by name and identity, while calling goes by name and data type. Each listener runs
 * under `guarded`, separately from the others.
 */
#include "engine/display/EventDispatcher.hpp"

#include "engine/core/Callback.hpp"
#include "engine/core/Error.hpp"

namespace engine {

struct EventDispatcher::Listener : Callback<AnyEvent&> {
    using Callback::Callback;

    bool matches(std::string_view wantedName, std::string_view wantedIdentity) const
    {
        return name == wantedName && (wantedIdentity.empty() || identity == wantedIdentity);
    }

    std::string name;
    const std::type_info* dataType = nullptr;
    std::string identity;
};

void EventDispatcher::callListeners(AnyEvent& event) const
{
    _listeners.forEach([&](Listener& listener) {
        // Two event types may share a name. The stored function casts the event to its own
        // `Event<Data>` unchecked, so the data type has to agree as well.
        if (listener.name == event.name && *listener.dataType == event.dataType) {
            guarded("an event listener", [&] { listener(event); });
        }
    });
}

Handle EventDispatcher::addListener(std::string_view name, const std::type_info& dataType, Lifetime& owner,
                                    std::string identity, std::function<void(AnyEvent&)> function)
{
    // Once the lifetime has ended, nothing can be added. Only listeners with an identity are
    // checked for duplicates; those without one may be added repeatedly.
    if (!lifetime().alive() || (!identity.empty() && hasListener(name, identity))) {
        return {};
    }
    const auto listener = std::make_shared<Listener>(owner, std::move(function));
    listener->name = name;
    listener->dataType = &dataType;
    listener->identity = std::move(identity);
    // Called before the listener joins the list, so an override that asks for listeners does not
    // find the new one yet.
    onListenerAdded(name);
    return _listeners.add(listener);
}

void EventDispatcher::removeListeners(std::string_view name, std::string_view identity)
{
    _listeners.forEach([&](Listener& listener) {
        if (listener.matches(name, identity)) {
            listener.cancel();
        }
    });
}

bool EventDispatcher::hasListener(std::string_view name, std::string_view identity) const
{
    bool found = false;
    _listeners.forEach([&](const Listener& listener) { found = found || listener.matches(name, identity); });
    return found;
}

}
