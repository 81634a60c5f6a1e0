/*
 * Asks the server for the names and levels of a list of players and turns the reply into records.
 * The reader is handed over as the step that runs on the reply before the caller's promise
 * resolves. No answer is kept, so each call asks anew.
 */
#include "infrastructure/player/PlayerInformationService.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"
#include "infrastructure/player/PlayerDetails.hpp"

#include <cmath>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PlayerInformationService");

}

// Yields one record for each entry, in the reply's order and with duplicates kept, so records are
// to be matched by id and not by their place in the question.
std::vector<MutablePlayerDetails> PlayerInformationService::readPlayers(const engine::Json& reply)
{
    std::vector<MutablePlayerDetails> players;
    const engine::Json::Array& entries = reply["players"].items();
    for (const engine::Json& entry : entries) {
        // A level that makes no sense is read as one left out.
        const engine::Json player = withNumbersInRange(entry);
        players.push_back(
            {player["playerId"].textOr(""), player["name"].textOr(""), engine::toUint32(player["level"].number())});
    }
    return players;
}

engine::Promise<std::vector<MutablePlayerDetails>>
PlayerInformationService::loadInformationForPlayers(const std::vector<std::string>& playerIds)
{
    PromiseTemplate<std::vector<MutablePlayerDetails>> call(_promises);
    call.withLabel("playerInformationService#getLevelByPlayerId")
        .withOrvaneError(OrvaneErrorCodes::PLAYER_INFORMATION_LOOKUP_FAILED, "Unable to lookup player information.")
        .withLogger(LOG);
    // The ids 3 and 7 are sent as "3,7". The details name what readPlayers reads, so a new field
    // has to be added in both places.
    _webApi.execute(lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::LEGACY_PLAYER_DETAILS_ENDPOINT,
                    {{"playerIds", engine::join(playerIds, ",")},
                     {"details", "level,name"},
                     {"gameType", _configuration.gameType()}},
                    call.resolveWithTransformedArg(readPlayers), call.reject());
    return call.promise();
}

}
