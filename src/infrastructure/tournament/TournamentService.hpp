/*
 * Declares the service that asks the web API about tournaments, medals and leaderboards. Its
 * methods give a promise, and the outcome comes through that promise. The requests for a
 * tournament's status documents are written inline, as calls to status with a label and a document
 * name, while the others build their Request in the source file. Both ways meet in send.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

// References are all the class holds of these, so the header needs no full definitions.
class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneWebApi;

enum class TournamentLeaderboardScope { GLOBAL, FRIENDS };

// The name sent differs from the enumerator for GLOBAL, which becomes "WORLD". Any other value
// gives "FRIENDS", so a new scope would need its own case here.
constexpr const char* nameOf(TournamentLeaderboardScope scope)
{
    return scope == TournamentLeaderboardScope::GLOBAL ? "WORLD" : "FRIENDS";
}

/// The web API's requests about tournaments and trophies. Each resolves with the decoded reply.
class TournamentService final : public engine::Service {
public:
    using Reply = engine::Promise<engine::Json>;

    // Keeps references, so all three must outlive the service.
    TournamentService(OrvaneWebApi& webApi, ManagedPromiseFactory& promises, ConfigurationService& configuration)
        : _webApi(webApi)
        , _promises(promises)
        , _configuration(configuration)
    {
    }

    Reply nextTournament();
    Reply nextTournamentsByVariation();
    Reply tournamentSchedule();
    Reply tournamentDetails(double tournamentId);
    Reply registerForTournament(double tournamentId);
    Reply unregisterForTournament(double tournamentId);

    Reply tournamentOverviewStatus(double tournamentId)
    {
        return status("tournamentOverview", tournamentId, "TOURNAMENT_OVERVIEW");
    }
    Reply tournamentPlayer(double tournamentId)
    {
        return status("tournamentPlayer", tournamentId, "TOURNAMENT_PLAYER");
    }
    Reply tournamentPlayers(double tournamentId)
    {
        return status("tournamentStatus", tournamentId, "TOURNAMENT_PLAYER");
    }
    Reply tournamentStatus(double tournamentId)
    {
        return status("tournamentStatus", tournamentId, "TOURNAMENT_STATUS");
    }
    Reply tournamentRanks(double tournamentId) { return status("tournamentRanks", tournamentId, "TOURNAMENT_RANKS"); }

    Reply tournamentMedalsAndTrophies();
    Reply tournamentLeaderboardSummary(unsigned maxPlayers, TournamentLeaderboardScope scope);
    Reply tournamentLeaderboardHallOfFame();

private:
    struct Request;

    Reply status(std::string label, double tournamentId, std::string document);
    Reply send(const Request& request);
    std::string withGameType(std::string_view path) const;

    OrvaneWebApi& _webApi;
    ManagedPromiseFactory& _promises;
    ConfigurationService& _configuration;
};

}
