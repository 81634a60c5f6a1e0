/*
 * Pairs a selector text with a JSON payload, so that listeners can pick a single outcome by its
 * text.
 */
#pragma once

#include "engine/core/Json.hpp"

namespace reelhaven {

/// An outcome of the social log-in, selected by its type.
struct FacebookMessage {
    static constexpr std::string_view LOGIN = "login";
    // Not the same selector as LOGGED_OUT below: the texts differ, so a listener for one does not
    // get the other.
    static constexpr std::string_view LOGOUT = "log_out";
    static constexpr std::string_view REQUEST_FRIENDS = "REQUEST_FRIENDS";
    static constexpr std::string_view INVITE_FRIENDS = "INVITE_FRIENDS";
    static constexpr std::string_view FRIENDS = "FRIENDS";
    static constexpr std::string_view LOGIN_CANCELLED = "LOGIN_CANCELLED";
    static constexpr std::string_view GUEST_ACCOUNT_CONVERTED = "GUEST_ACCOUNT_CONVERTED";
    static constexpr std::string_view LOGIN_FAILED = "LOGIN_FAILED";
    static constexpr std::string_view LOGGED_OUT = "LOGGED_OUT";
    static constexpr std::string_view LOGGED_IN = "LOGGED_IN";

    // A view and not a copy, so it must point to text that outlives the message, as the constants
    // above do.
    std::string_view type;
    engine::Json data;

    std::string_view selector() const { return type; }
    // Leaves the payload out, so data does not reach a log through this text.
    std::string toString() const { return "[FacebookMessage]: selector=" + std::string(type); }
};

}
