#include "sandbox/server/social/News.hpp"

#include "sandbox/server/Server.hpp"

namespace sandbox {

using engine::Json;

News::News(Server& server)
    : Module(server)
{
    server.players().levelReached.connect(lifetime(), [&server](Player& player, int level) {
        // The reels are still turning, so a pushed balance would give the result away. The client asks for it.
        const int reward = level * CHIPS_PER_LEVEL;
        Players::addChips(player, reward);

        // The client finds the two numbers by the words around them.
        const std::string prose =
            "You reached level " + std::to_string(level) + " and won a bonus of " + std::to_string(reward) + " chips";
        const Json text = Json::object({{"message", prose}});
        server.push().toPlayer(player.id, "NEWS_EVENT",
                               Json::object({{"type", "LEVEL"},
                                             {"playerId", player.id},
                                             {"gameType", "SLOTS"},
                                             {"news", text},
                                             {"shortDescription", text}}));
    });
}

}
