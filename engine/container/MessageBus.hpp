#pragma once

#include "engine/container/Message.hpp"
#include "engine/container/TypeKey.hpp"
#include "engine/core/Callback.hpp"
#include "engine/core/RegistrationList.hpp"

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Hands each message to the handlers of its type, in the order in which they were registered, before `dispatch`
/// returns. A handler may dispatch, register or cancel; its exception is logged and goes no further.
class MessageBus {
public:
    template <typename M>
    void dispatch(const M& message) const
    {
        if constexpr (std::is_base_of_v<Message, M>) {
            deliver(TypeKey::of<Message>(), static_cast<const Message*>(&message));
        } else {
            deliver(TypeKey::of<M>(), &message);
        }
    }

    /// The handler takes the message, or nothing.
    template <typename M, typename Handler>
    Handle on(Lifetime& owner, Handler handler)
    {
        using Key = std::conditional_t<std::is_base_of_v<Message, M>, Message, M>;
        return add(owner, TypeKey::of<Key>(), [handler = std::move(handler)](const void* sent) mutable {
            if (const M* message = dynamicCast<M>(static_cast<const Key*>(sent))) {
                call(handler, *message);
            }
        });
    }

    /// Only for the messages whose `selector()` gives this text.
    template <typename M, typename Handler>
    Handle on(Lifetime& owner, std::string_view selector, Handler handler)
    {
        return on<M>(owner, [wanted = std::string(selector), handler = std::move(handler)](const M& message) mutable {
            if (message.selector() == wanted) {
                call(handler, message);
            }
        });
    }

    /// A member function as the handler, for as long as its object's lifetime lasts.
    template <typename Receiver, typename Base, typename M>
    Handle on(Receiver* receiver, void (Base::*handler)(const M&))
    {
        return on<M>(receiver->lifetime(), [receiver, handler](const M& message) { (receiver->*handler)(message); });
    }

private:
    struct Subscriber;

    template <typename M, typename Sent>
    static const M* dynamicCast(const Sent* sent)
    {
        if constexpr (std::is_same_v<M, Sent>) {
            return sent;
        } else {
            return dynamic_cast<const M*>(sent);
        }
    }

    template <typename Handler, typename M>
    static void call(Handler& handler, const M& message)
    {
        if constexpr (std::is_invocable_v<Handler&, const M&>) {
            handler(message);
        } else {
            handler();
        }
    }

    Handle add(Lifetime& owner, TypeKey type, std::function<void(const void*)> handler);
    void deliver(TypeKey type, const void* message) const;

    RegistrationList<Subscriber> _subscribers;
};

}
