#pragma once

#include "engine/core/Log.hpp"

#include <string>

namespace engine {

/// The places to which this device can write the log. Each gets the entries at or above the root level until the owner
/// ends, and asking for one again does not double them.
class LogOutputs {
public:
    static constexpr int VIEWER_PORT = 4444;

    virtual ~LogOutputs() = default;

    virtual void enableConsole(Lifetime& owner) = 0;

    /// Connects to a log viewer. Entries wait until the connection stands; if it fails they are dropped, and nothing
    /// more is sent until this is called again.
    virtual void enableViewer(Lifetime& owner, const std::string& host) = 0;
};

}
