#pragma once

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

}
