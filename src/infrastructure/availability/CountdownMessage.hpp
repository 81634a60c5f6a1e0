#pragma once

#include "infrastructure/amqp/ServerMessage.hpp"

namespace reelhaven {

/// Says when a maintenance starts.
struct CountdownMessage final : ServerMessage {
    explicit CountdownMessage(double epochMillis)
        : ServerMessage(epochMillis)
        , shutdownInstant(epochMillis)
    {
    }

    /// Milliseconds since 1970, or NaN for none.
    double shutdownInstant;
};

}
