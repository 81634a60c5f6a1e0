/*
 * Turns each tournament question or action into one web request and hands back a promise of the
 * decoded reply. The public methods differ only in what they put in a Request: a label, a path
 * filled with the game type or a tournament id, a failure code and, for some, a method or
 * parameters. They all end in send, which creates the promise, turns the parameters into a form
 * and passes the web API two callbacks that settle the promise. No reply is kept here.
 */
#include "infrastructure/tournament/TournamentService.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::Json;
namespace Codes = OrvaneErrorCodes;
namespace Paths = OrvaneHttpEndpoints;

namespace {

constexpr OrvaneLogger LOG("TournamentService");

// Ids are doubles here, so they go through numberToText before they are filled into the path.
std::string withId(std::string_view path, double tournamentId)
{
    return Paths::fill(path, {engine::numberToText(tournamentId)});
}

}

// What sets one request apart from another. Callers name just the fields they need, in the order
// of declaration as designated initializers demand, so reordering the fields here breaks them.
struct TournamentService::Request {
    std::string label;
    // Only registering and unregistering replace this with POST.
    std::string method = HttpRequest::GET;
    std::string path;
    // Only the two leaderboard requests give parameters, as an object whose members become form
    // fields.
    Json parameters = nullptr;
    int failureCode = 0;
};

TournamentService::Reply TournamentService::nextTournament()
{
    return send({.label = "nextTournament",
                 .path = withGameType(Paths::NEXT_TOURNAMENT_ENDPOINT),
                 .failureCode = Codes::GET_NEXT_TOURNAMENT_FAILED});
}

TournamentService::Reply TournamentService::nextTournamentsByVariation()
{
    return send({.label = "nextTournamentsByVariation",
                 .path = withGameType(Paths::TOURNAMENT_NEXT_BY_VARIATION),
                 .failureCode = Codes::TOURNAMENT_NEXT_TOURNAMENTS_BY_VARIATION_FAILED});
}

TournamentService::Reply TournamentService::tournamentSchedule()
{
    return send({.label = "scheduleTournament",
                 .path = withGameType(Paths::TOURNAMENT_SCHEDULE_ENDPOINT),
                 .failureCode = Codes::TOURNAMENT_SCHEDULE_REQUEST_FAILED});
}

TournamentService::Reply TournamentService::tournamentDetails(double tournamentId)
{
    return send({.label = "tournamentDetails",
                 .path = withId(Paths::TOURNAMENT_DETAILS, tournamentId),
                 .failureCode = Codes::TOURNAMENT_DETAILS_FAILED});
}

TournamentService::Reply TournamentService::registerForTournament(double tournamentId)
{
    return send({.label = "registerForTournament",
                 .method = HttpRequest::POST,
                 .path = withId(Paths::TOURNAMENT_REGISTRATION_ENDPOINT, tournamentId),
                 .failureCode = Codes::TOURNAMENT_REGISTRATION_FAILED});
}

TournamentService::Reply TournamentService::unregisterForTournament(double tournamentId)
{
    return send({.label = "unregisterForTournament",
                 .method = HttpRequest::POST,
                 .path = withId(Paths::UNREGISTER_FROM_TOURNAMENT_ENDPOINT, tournamentId),
                 .failureCode = Codes::TOURNAMENT_UNREGISTER_FAILED});
}

TournamentService::Reply TournamentService::tournamentMedalsAndTrophies()
{
    return send({.label = "tournamentMedalsAndTrophies",
                 .path = withGameType(Paths::TOURNAMENT_MEDALS_AND_TROPHIES),
                 .failureCode = Codes::TOURNAMENT_MEDALS_AND_TROPHIES_FAILED});
}

TournamentService::Reply TournamentService::tournamentLeaderboardSummary(unsigned maxPlayers,
                                                                         TournamentLeaderboardScope scope)
{
    // The game type is used twice, once to fill the path and once as a parameter. With 10 players
    // and GLOBAL, the other two parameters are maxPlayers 10 and type WORLD.
    return send({.label = "tournamentLeaderboardSummary",
                 .path = withGameType(Paths::TOURNAMENT_LEADERBOARD_SUMMARY),
                 .parameters = Json::object(
                     {{"gameType", _configuration.gameType()}, {"maxPlayers", maxPlayers}, {"type", nameOf(scope)}}),
                 .failureCode = Codes::TOURNAMENT_LEADERBOARD_SUMMARY_FAILED});
}

TournamentService::Reply TournamentService::tournamentLeaderboardHallOfFame()
{
    return send({.label = "tournamentLeaderboardHallOfFame",
                 .path = withGameType(Paths::TOURNAMENT_LEADERBOARD_HALL_OF_FAME),
                 .parameters = Json::object({{"gameType", _configuration.gameType()}}),
                 .failureCode = Codes::TOURNAMENT_LEADERBOARD_HALL_OF_FAME_FAILED});
}

// Serves the status methods written in the header, which pass a label and a document name. The
// path takes the id first and the document second. All of them share one failure code, so the code
// alone does not tell which document failed.
TournamentService::Reply TournamentService::status(std::string label, double tournamentId, std::string document)
{
    return send({.label = std::move(label),
                 .path = Paths::fill(Paths::TOURNAMENT_STATUS_ENDPOINT,
                                     {engine::numberToText(tournamentId), std::move(document)}),
                 .failureCode = Codes::TOURNAMENT_STATUS_REQUEST_FAILED});
}

TournamentService::Reply TournamentService::send(const Request& request)
{
    const auto result = _promises.create<Json>("tournamentService#" + request.label);
    // The callbacks copy the request, because it is a temporary of the calling method and is gone
    // by the time a later reply arrives.
    const auto onReply = [result, request](const Json& reply) {
        result.resolve(reply);
        LOG.debug(fmt::format("TOURNAMENT SERVICE REQUEST: {} successful with parameters {} and result {}",
                              request.label, request.parameters.dump(), reply.dump()));
    };
    const auto onFailure = [result, request](const engine::ErrorPtr& cause) {
        // The web API's error is passed along as the cause, so that the caller gets this request's
        // own failure code and a message with its label and parameters.
        const engine::ErrorPtr error =
            makeError(request.failureCode,
                      fmt::format("TOURNAMENT SERVICE REQUEST: {} failed with parameters: {}", request.label,
                                  request.parameters.dump()),
                      cause);
        LOG.error(error->message(), error);
        result.reject(error);
    };

    engine::Form form;
    for (const auto& [name, value] : request.parameters.members()) {
        form.add(name, value.text());
    }
    _webApi.execute(lifetime(), request.method, request.path, std::move(form), onReply, onFailure);
    return result.promise();
}

// Reads the game type at each call, so a request follows the configuration as it is then.
std::string TournamentService::withGameType(std::string_view path) const
{
    return Paths::fill(path, {_configuration.gameType()});
}

}
