/*
 * Ties routes, players and modules together and keeps the players in a state file. They are loaded
 * before any module is built, compared with the last saved text every second, and saved a final
 * time after the modules are gone. Disk work is left to FileWriter, and only save() waits for it.
 */
#include "sandbox/server/Server.hpp"

#include "engine/core/Loop.hpp"
#include "sandbox/server/Files.hpp"

#include <fmt/core.h>

namespace sandbox {
namespace {

using engine::Json;

Json loadPlayers(const std::string& stateFile)
{
    const engine::OptionalText text = stateFile.empty() ? std::nullopt : readFile(stateFile);
    // A first run, with no file or an empty one, starts without players. Text that does not parse
    // throws instead, before a writer exists that could replace the file.
    if (!text || text->empty()) {
        return Json::array();
    }
    Json players;
    try {
        players = Json::parse(*text)["players"];
    } catch (const engine::Error& error) {
        throw engine::Error(fmt::format("{} is damaged: {}", stateFile, error.message()));
    }
    if (!players.isArray()) {
        throw engine::Error(stateFile + " is not a state file of the sandbox");
    }
    return players;
}

}

Server::Server(ServerOptions options)
    : _options(std::move(options))
    , _random(_options.seed)
    , _push(_routes)
    , _players(_push, loadPlayers(_options.stateFile))
{
    addModules(*this);
    if (!_options.stateFile.empty()) {
        _stateWriter = std::make_unique<FileWriter>(_options.stateFile);
    }
    // A sync of the disk can take seconds on a busy machine, and every client would wait for it.
    engine::every(lifetime(), 1s, [this] { saveInTheBackground(); });
}

Server::~Server()
{
    // Ends the timer and whatever else is tied to this lifetime before the modules start to
    // disappear.
    lifetime().end();
    // Later modules lean on earlier ones, and may settle up with the players as they go.
    while (!_modules.empty()) {
        _modules.pop_back();
    }
    // Saving comes last so that it includes what the modules settled, and is guarded because a
    // destructor must not throw.
    engine::guarded("saving the sandbox's state", [this] { save(); });
}

void Server::handle(Request request, ResponderPtr responder)
{
    _routes.route(std::move(request), responder);
}

std::string Server::url() const
{
    return fmt::format("http://{}:{}/", ServerOptions::HOST, _options.port);
}

void Server::addPlayerRoute(std::string_view route, PlayerHandler handler)
{
    _routes.add(route, [this, handler = std::move(handler)](const Request& request) {
        // The player is looked up anew for each request, so a session that has ended gets 401.
        Player* player = _players.findBySession(sessionKeyOf(request));
        return player ? handler(*player, request) : textReply("No session", status::UNAUTHORIZED);
    });
}

std::string Server::sessionKeyOf(const Request& request)
{
    // The header wins over the query: with "A" in the header and ?session=B, the key is "A".
    return request.header("O-Session").value_or(request.query().get("session").value_or(""));
}

void Server::save()
{
    saveInTheBackground();
    if (_stateWriter) {
        try {
            _stateWriter->flush();
        } catch (const engine::Error&) {
            // Forgetting the text makes the next save hand it in again, even if no player has
            // changed since.
            _savedState.clear();
            throw;
        }
    }
}

void Server::saveInTheBackground()
{
    if (!_stateWriter) {
        return;
    }
    std::string state = Json::object({{"players", _players.toJson()}}).dump();
    if (state != _savedState) {
        // What an earlier write failed to keep is written again the next time.
        _savedState.clear();
        // write() may throw an earlier failure without taking the new text. _savedState is
        // therefore set only afterwards, and stays empty on a throw, so the next save tries again.
        _stateWriter->write(state);
        _savedState = std::move(state);
    }
}

}
