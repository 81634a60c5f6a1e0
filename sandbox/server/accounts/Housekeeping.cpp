/*
 * Stores and returns a player's language, and answers with an empty object the message
 * registration, promotion and error reports that need no action here.
 */
#include "sandbox/server/accounts/Housekeeping.hpp"

#include "sandbox/server/Server.hpp"

namespace sandbox {

using engine::Json;

Housekeeping::Housekeeping(Server& server)
    : Module(server)
{
    server.addPlayerRoute("POST api/1.0/language/set", [](Player& player, const Request& request) {
        // Stored as received, without a check against known languages. The route below answers
        // "en" as long as no text is stored.
        player.state.set("language", request.field("language"));
        return jsonReply();
    });
    server.addPlayerRoute("GET api/1.0/language/current", [](const Player& player, const Request&) {
        return jsonReply(Json::object({{"language", player.state["language"].textOr("en")}}));
    });

    // The sandbox sends no notifications and runs no promotions, and the client logs its errors itself.
    const auto acknowledge = [](const Player&, const Request&) { return jsonReply(); };
    server.addPlayerRoute("POST api/1.1/message/registration", acknowledge);
    server.addPlayerRoute("POST buyChips/inGameMessage", acknowledge);
    // Registered on the router itself, so an error report does not depend on a player being found.
    server.routes().add("POST api/1.0/log/error", [](const Request&) { return jsonReply(); });
}

}
