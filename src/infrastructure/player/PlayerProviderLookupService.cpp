/*
 * Asks the server which provider each of a list of players belongs to and what id the player has
 * there. The reply passes through readProviders on its way to the caller's promise, and a failed
 * call rejects that promise with the lookup's own error code. Nothing is kept between calls.
 */
#include "infrastructure/player/PlayerProviderLookupService.hpp"

#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PlayerProviderLookupService");

}

// Players of every provider are returned, so a caller that wants only one kind has to look at
// providerName. A missing external id stays none.
std::vector<PlayerProviderInfo> PlayerProviderLookupService::readProviders(const engine::Json& reply)
{
    std::vector<PlayerProviderInfo> providers;
    for (const engine::Json& player : reply["players"].items()) {
        providers.push_back(
            {player["playerId"].textOr(""), player["external_id"].optionalText(), player["provider"].textOr("")});
    }
    return providers;
}

engine::Promise<std::vector<PlayerProviderInfo>>
PlayerProviderLookupService::identifyProvidersForPlayersWithIds(const std::vector<std::string>& playerIds)
{
    PromiseTemplate<std::vector<PlayerProviderInfo>> call(_promises);
    call.withLabel("facebookPlayerIdentificationService#identifyFacebookPlayers")
        .withOrvaneError(OrvaneErrorCodes::PLAYER_PROVIDER_LOOKUP_FAILED, "Unable to identify Facebook players.")
        .withLogger(LOG);
    // The details have to name the fields that readProviders takes from each player, or they would
    // be read as missing.
    _webApi.execute(lifetime(), HttpRequest::GET, OrvaneHttpEndpoints::LEGACY_PLAYER_DETAILS_ENDPOINT,
                    {{"playerIds", engine::join(playerIds, ",")},
                     {"gameType", _configuration.gameType()},
                     {"details", "provider,external_id"}},
                    call.resolveWithTransformedArg(readProviders), call.reject());
    return call.promise();
}

}
