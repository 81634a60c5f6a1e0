#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

class ConfigurationService;
class JsonRequest;
class ManagedPromiseFactory;
class OrvaneHttpClient;

/// Asks the server to send an account's owner a new password. The request carries no session.
class PasswordService final : public engine::Service {
public:
    PasswordService(OrvaneHttpClient& client, JsonRequest& json, ConfigurationService& configuration,
                    ManagedPromiseFactory& promises)
        : _client(client)
        , _json(json)
        , _configuration(configuration)
        , _promises(promises)
    {
    }

    /// Fails with PASSWORD_RESET_REFUSED.
    engine::Promise<> resetPassword(const std::string& email);

private:
    OrvaneHttpClient& _client;
    JsonRequest& _json;
    ConfigurationService& _configuration;
    ManagedPromiseFactory& _promises;
};

}
