#pragma once

#include "engine/core/Signal.hpp"
#include "engine/core/Text.hpp"

namespace engine {

/// One item of a push server with named fields. Every update is delivered as it was sent, and there is no snapshot.
class PushSubscription {
public:
    PushSubscription(std::string item, std::vector<std::string> fields, std::string dataAdapter);

    /// The field's value in the latest update.
    OptionalText value(std::string_view field) const;

    /// Comes again each time that the client has restored its connection by itself.
    Signal<> confirmed;

    /// The server turned down the subscription, or the request to end it, with this message.
    Signal<const std::string&> refused;
    Signal<> unsubscribed;
    Signal<> snapshotEnded;
    Signal<int> updatesLost;
    Signal<const PushSubscription&> updated;

private:
    friend class PushClient;

    std::string _item;
    std::vector<std::string> _fields;
    std::string _dataAdapter;
    std::vector<OptionalText> _values;
    bool _confirmed = false;
    bool _leaving = false;
};

}
