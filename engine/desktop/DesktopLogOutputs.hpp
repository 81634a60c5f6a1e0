#pragma once

#include "engine/runtime/LogOutputs.hpp"

namespace engine {

/// The console is standard error. The viewer gets one line of text for each entry over TCP.
class DesktopLogOutputs final : public LogOutputs {
public:
    void enableConsole(Lifetime& owner) override;
    void enableViewer(Lifetime& owner, const std::string& host) override;

private:
    Handle _console;
    Handle _viewer;
};

}
