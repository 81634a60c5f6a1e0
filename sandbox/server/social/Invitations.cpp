/*
 * Checks the addresses of an invitation form against the registered players and replies with a
 * verdict; the other routes give fixed answers.
 */
#include "sandbox/server/social/Invitations.hpp"

#include "sandbox/server/Server.hpp"

namespace sandbox {

using engine::Json;

namespace {

Reply inviteByEmail(Players& players, const Request& request)
{
    const engine::Form form = engine::Form::decode(request.body);
    int addresses = 0;
    Json rejections = Json::array();
    for (const auto& [name, address] : form.fields()) {
        // The form may repeat this field, once for each address, and other fields are ignored.
        if (name != "emails[]") {
            continue;
        }
        ++addresses;
        if (!engine::contains(address, "@")) {
            rejections.push(Json::object({{"email", address}, {"resultCode", "INVALID_ADDRESS"}}));
        } else if (players.findByAddress(address)) {
            rejections.push(Json::object({{"email", address}, {"resultCode", "ALREADY_REGISTERED"}}));
        }
    }
    // One rejection brings the number of successes to 0: three addresses of which one lacks an "@"
    // give 0 and one rejection. An address entered twice counts twice.
    return jsonReply(
        Json::object({{"successful", rejections.items().empty() ? addresses : 0}, {"rejections", rejections}}));
}

}

Invitations::Invitations(Server& server)
    : Module(server)
{
    server.addPlayerRoute("POST invitation/inviteViaEmail", [&server](const Player&, const Request& request) {
        return inviteByEmail(server.players(), request);
    });
    server.addPlayerRoute("GET invitation/text", [](const Player&, const Request&) {
        return jsonReply(Json::object({{"title", "Reelhaven"}, {"message", "Come and join me on the show!"}}));
    });
    server.addPlayerRoute("POST api/1.0/invitation/{}", [](const Player&, const Request&) { return textReply("OK"); });
}

}
