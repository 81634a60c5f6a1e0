/*
 * Provides the route, payload and text form that the routed messages share.
 */
#pragma once

#include "engine/container/Message.hpp"
#include "engine/core/Json.hpp"

namespace reelhaven {

/// Base of the messages whose route selects their handlers.
struct LegacyMessage : engine::Message {
    LegacyMessage() = default;
    explicit LegacyMessage(std::string_view messageRoute)
        : route(messageRoute)
    {
    }

    const std::string& selector() const { return route; }
    // For route "log_out" without data this gives "Message data=null jmsType=null route=log_out";
    // the jmsType part is fixed text.
    std::string toString() const { return "Message data=" + data.textOr("null") + " jmsType=null route=" + route; }

    std::string route;
    engine::Json data;
};

}
