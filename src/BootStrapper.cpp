/*
 * Gathers what identifies this client and asks the bootstrap service for the remote configuration.
 * initialise() must run before loadRemoteConfiguration(), which would otherwise send an empty game
 * type and address.
 */
#include "BootStrapper.hpp"

#include "engine/runtime/System.hpp"
#include "infrastructure/bootstrap/BootstrapService.hpp"
#include "infrastructure/configuration/ClientMetadata.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/network/NetworkMonitor.hpp"
#include "infrastructure/payments/PaymentsService.hpp"

namespace reelhaven {

BootStrapper::BootStrapper(GlobalVars& globalVars, BootstrapService& bootstrapService, NetworkMonitor& networkMonitor,
                           PaymentsService& payments, engine::SystemFacts& descriptor)
    : _globalVars(globalVars)
    , _bootstrapService(bootstrapService)
    , _networkMonitor(networkMonitor)
    , _payments(payments)
    , _descriptor(descriptor)
{
}

void BootStrapper::initialise(const engine::XmlElement& configuration)
{
    _gameType = configuration.textAt("variables/gameType");
    _baseConfigurationUrl = configuration.textAt("variables/baseConfigurationUrl");
}

engine::Promise<> BootStrapper::loadRemoteConfiguration()
{
    // Built anew for each attempt, so it carries the platform and partner that GlobalVars holds at
    // that time.
    const ClientMetadata metadata{
        .platform = std::string(nameOf(_globalVars.platform())),
        .partner = std::string(nameOf(_globalVars.partner())),
        .gameType = _gameType,
        .clientId = _descriptor.applicationId,
        .version = _descriptor.versionNumber,
    };
    // These two calls are repeated on every attempt, including retries.
    _payments.init();
    _networkMonitor.start();
    // The slash is added here, so a configured "host/api" is passed on as "host/api/".
    return _bootstrapService.bootstrap(metadata, _baseConfigurationUrl + "/");
}

}
