#pragma once

#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

struct Player;

/// Buddies, buddy requests and presence. A new account starts with a few house players as buddies and with one
/// request. House players accept every request.
class Relationships final : public Module {
public:
    explicit Relationships(Server& server);

    /// Each tells both players.
    void request(Player& from, Player& to);
    void befriend(Player& one, Player& other);
    void separate(Player& one, Player& other);

private:
    void welcome(Player& player);
    Reply runCommand(Player& player, const Request& request);
    void pushRelationships(const Player& player, const std::vector<std::string>& otherIds);
    void announce(const Player& one, const Player& other);
    void pushPresence(const Player& player);
    engine::Json presenceOf(const Player& player) const;
};

}
