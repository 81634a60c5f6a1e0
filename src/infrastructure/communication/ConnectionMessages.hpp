#pragma once

#include "infrastructure/communication/RoutingKey.hpp"
#include "infrastructure/util/Validation.hpp"

namespace reelhaven {

/// The push connection is gone.
struct ConnectionLostMessage {
    static constexpr int NETWORK_UNAVAILABLE = 1001;
    static constexpr int CONNECTION_DROPPED = 1002;

    explicit ConnectionLostMessage(double code)
        : errorCode(code)
    {
        Validation::checkNotNaN(code);
    }

    double errorCode;
};

/// An attempt to connect again has begun. They count from 1.
struct ReestablishingConnectionMessage {
    unsigned attemptNumber = 0;
    unsigned maxConnectionAttempts = 0;
};

/// The connection is back, and so are its subscriptions.
struct ConnectionReestablishedMessage {};

/// Connecting again has failed, or was refused because the bootstrap is not complete.
struct OrvaneConnectionErrorMessage {
    engine::ErrorPtr error;
};

/// A receiver could not read the pushed update that is being delivered. Said at once, it tells the connection not to
/// trust its copy of the update's values.
struct UnreadableUpdateMessage {};

/// Updates of the item may have been lost on the way, so what they keep up to date has to be fetched again. It comes
/// once the item is subscribed, so that an answer pushed on it arrives.
struct PushUpdatesLostMessage {
    RoutingKey routingKey;
};

}
