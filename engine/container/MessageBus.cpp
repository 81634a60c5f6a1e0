/*
 * Keeps the handlers in one list, each with a type, and runs those whose type equals the
 * message's.
 */
#include "engine/container/MessageBus.hpp"

#include "engine/core/Error.hpp"

namespace engine {

struct MessageBus::Subscriber : Callback<const void*> {
    Subscriber(Lifetime& owner, TypeKey messageType, Function handler)
        : Callback(owner, std::move(handler))
        , type(messageType)
    {
    }

    TypeKey type;
};

Handle MessageBus::add(Lifetime& owner, TypeKey type, std::function<void(const void*)> handler)
{
    return _subscribers.add(std::make_shared<Subscriber>(owner, type, std::move(handler)));
}

void MessageBus::deliver(TypeKey type, const void* message) const
{
    _subscribers.forEach([&](Subscriber& subscriber) {
        if (subscriber.type == type) {
            // Guarded one by one, so that a handler that throws does not keep the message from the
            // rest.
            guarded("a message handler", [&] { subscriber(message); });
        }
    });
}

}
