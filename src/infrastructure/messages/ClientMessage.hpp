/*
 * Defines the message for changes of the client's state, where one text serves both as the route
 * that picks the handlers and as the state they read.
 */
#pragma once

#include "infrastructure/messages/LegacyMessage.hpp"

#include <any>

namespace reelhaven {

/// A change of the client's state, selected by the state that it was made with.
struct ClientMessage : LegacyMessage {
    static constexpr std::string_view CLIENT_RESET = "client_reset";
    static constexpr std::string_view LOG_OUT = "log_out";
    static constexpr std::string_view LOGGED_IN = "logged_in";
    static constexpr std::string_view LOGGED_OUT = "logged_out";
    static constexpr std::string_view KILL_APPLICATION = "kill_application";
    static constexpr std::string_view COULD_NOT_EXTEND_SESSION = "could_not_extend_session";
    static constexpr std::string_view GUEST_REGISTRATION_SUCCESS = "GUEST_REGISTRATION_SUCCESS";

    // Route and state are separate copies of newState, so changing state afterwards does not
    // redirect the message.
    explicit ClientMessage(std::string_view newState, std::any arguments = {}, std::string sender = {})
        : LegacyMessage(newState)
        , state(newState)
        , args(std::move(arguments))
        , owner(std::move(sender))
    {
    }

    std::string state;
    // Readers must cast to the exact type the sender stored; by default it is empty, and a cast to
    // a value then throws.
    std::any args;
    std::string owner;
};

}
