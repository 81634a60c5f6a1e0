#pragma once

#include "engine/container/Service.hpp"
#include "engine/net/push/PushTypes.hpp"
#include "infrastructure/communication/ManagedConnection.hpp"

namespace engine {
class PushClient;
}

namespace reelhaven {

class ConfigurationService;
class ConnectivityService;
class LightstreamerClientFactory;
class ManagedPromiseFactory;

/// Opens the push connection, counting the client's own retries against a limit. It runs one connect at a time.
class ManagedLightstreamerConnectionFactory final : public engine::Service, public ManagedConnectionFactory {
public:
    ManagedLightstreamerConnectionFactory(ConfigurationService& configuration, LightstreamerClientFactory& clients,
                                          ManagedPromiseFactory& promises, ConnectivityService& connectivity);

    /// Throws an Error if the configured protocol is unusable.
    engine::Promise<ManagedConnectionPtr> connect(unsigned maxAttempts) override;

private:
    struct Connect {
        engine::Deferred<ManagedConnectionPtr> outcome;
        std::shared_ptr<engine::PushClient> client;
        unsigned maxAttempts = 0;
        unsigned attempts = 0;
    };

    engine::PushSettings settings() const;
    void onStatusChange(engine::PushStatus status, engine::PushStatus previous);
    void onAttempt();
    void onConnected(engine::PushStatus type);
    void fail(engine::ErrorPtr error);

    /// Stops listening to the connect's client, and hands the connect over to be settled.
    Connect finish();

    ConfigurationService& _configuration;
    LightstreamerClientFactory& _clients;
    ManagedPromiseFactory& _promises;
    ConnectivityService& _connectivity;
    std::optional<Connect> _connect;
    std::weak_ptr<engine::PushClient> _previousClient;
    engine::ChildLifetime _listening{lifetime()};
};

}
