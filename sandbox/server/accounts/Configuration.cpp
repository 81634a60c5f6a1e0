/*
 * Serves the client's configuration and tells players when the game's availability changes.
 * General settings are filled in at construction and can be changed by key, while availability and
 * the maintenance time are kept apart and added to each normal answer. Scheduling and disabling
 * store the new state before pushing it, so a client that asks again on the push gets the new
 * values.
 */
#include "sandbox/server/accounts/Configuration.hpp"

#include "sandbox/server/Server.hpp"

namespace sandbox {

using engine::Json;

// The URL is read once, here, so the server must know its address and port before this module is
// made. "content/" is appended directly, which relies on the URL ending in a slash.
Configuration::Configuration(Server& server)
    : Module(server)
    , _settings(Json::object({{"server-url", server.url()},
                              {"client-url", server.url()},
                              {"command-url", server.url()},
                              {"content-url", server.url() + "content/"},
                              {"minimum-version", "0"},
                              {"latest-version", "0"},
                              {"guest-play-enabled", true},
                              {"lightstreamer-server", ServerOptions::HOST},
                              {"lightstreamer-port", server.options().port},
                              {"lightstreamer-protocol", "http"},
                              {"lightstreamer-adapter-set", PushServer::ADAPTER_SET}}))
{
    server.routes().add("GET api/1.1/configuration/{}/{}/{}", std::bind_front(&Configuration::answer, this));
}

void Configuration::setVersions(const std::string& minimum, const std::string& latest)
{
    _settings.set("minimum-version", minimum).set("latest-version", latest);
}

void Configuration::set(std::string_view key, Json value)
{
    _settings.set(key, std::move(value));
}

void Configuration::scheduleMaintenance(double startsAtMillis)
{
    _availability = "MAINTENANCE_SCHEDULED";
    _maintenanceStartsAtMillis = startsAtMillis;
    pushToEveryone("COUNTDOWN", Json::object({{"countdown", startsAtMillis}}));
}

void Configuration::disable()
{
    _availability = "DISABLED";
    _maintenanceStartsAtMillis = Json();
    pushToEveryone("SHUTDOWN", Json::object());
}

// Nothing is pushed here; clients learn of it from their next configuration answer or log-in.
void Configuration::makeAvailable()
{
    _availability = "AVAILABLE";
    _maintenanceStartsAtMillis = Json();
    _maintenanceMode = false;
}

Reply Configuration::answer(const Request& request) const
{
    // This comes before the session lookup, so a stale key is not reported in maintenance mode.
    if (_maintenanceMode) {
        return jsonReply(Json::object({{"maintenance-mode", true}}));
    }
    Json configuration = _settings;
    // Set after the general settings, so these two win over the same keys given through set().
    configuration.set("availability", _availability).set("maintenance-starts-at-millis", _maintenanceStartsAtMillis);

    const std::string key = Server::sessionKeyOf(request);
    const Player* player = server().players().findBySession(key);
    if (player) {
        configuration.set("player-id", player->id)
            .set("player-name", player->name)
            .set("provider", player->provider)
            .set("guest", player->guest);
    }
    Reply reply = jsonReply(configuration);
    // A request without a key is an ordinary one from a client not logged in and gets no header.
    if (!player && !key.empty()) {
        // The client never drops a key for being refused. Only this makes it log in again.
        reply.headers.push_back({"O-Session", "no_session"});
    }
    return reply;
}

// Goes through all players the server knows, without checking who is online.
void Configuration::pushToEveryone(const std::string& contentType, const Json& body) const
{
    for (const Player& player : server().players().all()) {
        server().push().toPlayer(player.id, contentType, body);
    }
}

}
