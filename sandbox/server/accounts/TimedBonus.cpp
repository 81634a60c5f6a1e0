/*
 * Reports and pays out a chip bonus that becomes ready again after a pause, with the next ready
 * time kept in the player's state.
 */
#include "sandbox/server/accounts/TimedBonus.hpp"

#include "engine/core/Loop.hpp"
#include "sandbox/server/Server.hpp"

#include <algorithm>

namespace sandbox {
namespace {

using engine::Json;

constexpr const char* READY_AT = "bonusReadyAtMillis";

/// The client counts down in whole seconds, rounded down, so it can ask up to one second early.
constexpr double TOLERANCE_MILLIS = 1000;

// Zero means ready: either no time is stored yet, or the stored one has passed.
double millisToNext(const Player& player)
{
    const Json& readyAt = player.state[READY_AT];
    return readyAt.isNumber() ? std::max(0.0, readyAt.number() - engine::epochMillis()) : 0;
}

Reply statusReply(const Player& player, double chips)
{
    return jsonReply(Json::object({{"milliesToNextBonus", millisToNext(player)}, {"chipsAvailable", chips}}));
}

}

TimedBonus::TimedBonus(Server& server)
    : Module(server)
{
    server.addPlayerRoute("GET api/1.0/bonus/status",
                          [](const Player& player, const Request&) { return statusReply(player, CHIPS); });
    server.addPlayerRoute("GET api/1.0/bonus/collect", [](Player& player, const Request&) {
        // With 800 ms left the bonus is paid; with 1500 ms left the reply offers 0 chips and
        // nothing changes.
        if (millisToNext(player) > TOLERANCE_MILLIS) {
            return statusReply(player, 0);
        }
        // The pause runs from this moment, not from the old ready time, so waiting longer saves up
        // nothing. Stored before the reply is built, which therefore reports about 900000 ms.
        player.state.set(READY_AT, engine::epochMillis() + PAUSE.count());
        Players::addChips(player, CHIPS);
        return statusReply(player, CHIPS);
    });
}

}
