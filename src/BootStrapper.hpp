#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"

namespace engine {
struct SystemFacts;
struct XmlElement;
}

namespace reelhaven {

class BootstrapService;
class GlobalVars;
class NetworkMonitor;
class PaymentsService;

/// Prepares and starts each bootstrap attempt for the shell.
class BootStrapper final : public engine::Service {
public:
    BootStrapper(GlobalVars& globalVars, BootstrapService& bootstrapService, NetworkMonitor& networkMonitor,
                 PaymentsService& payments, engine::SystemFacts& descriptor);

    /// Takes the game type and the server's address from the packaged configuration.
    void initialise(const engine::XmlElement& configuration);

    engine::Promise<> loadRemoteConfiguration();

private:
    GlobalVars& _globalVars;
    BootstrapService& _bootstrapService;
    NetworkMonitor& _networkMonitor;
    PaymentsService& _payments;
    engine::SystemFacts& _descriptor;
    std::string _gameType;
    std::string _baseConfigurationUrl;
};

}
