#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"

#include <string_view>

namespace reelhaven {

class AuthenticatedRequest;
class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneHttpClient;

/// Posts the texts of game, community and chat commands.
class OrvaneGameServer final : public engine::Service {
public:
    OrvaneGameServer(AuthenticatedRequest& authenticated, ConfigurationService& configuration, OrvaneHttpClient& client,
                     ManagedPromiseFactory& promises);

    /// Resolves with the reply as it came, however late. Judging it is up to the caller.
    engine::Promise<std::string> sendCommands(std::string_view path, std::string commands);

private:
    AuthenticatedRequest& _authenticated;
    ConfigurationService& _configuration;
    OrvaneHttpClient& _client;
    ManagedPromiseFactory& _promises;
};

}
