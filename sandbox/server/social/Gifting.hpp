#pragma once

#include "engine/core/Clock.hpp"
#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

struct Player;

/// Gifts between players and from the game, with the gifting API. A new account finds a gift of each kind.
class Gifting final : public Module {
public:
    /// In each period a player collects this many gifts of other players, and sends each player one.
    static constexpr int COLLECTIONS_PER_PERIOD = 5;
    static constexpr engine::Milliseconds PERIOD = std::chrono::hours(24);

    static constexpr double FIXED_REWARD = 100;

    explicit Gifting(Server& server);

    /// Gives a gift, whatever the sender has sent before.
    void deliver(const Player& sender, Player& recipient, engine::Milliseconds life = 7 * PERIOD);

private:
    void welcome(Player& player);
    Reply statuses(const Player& player, const Request& request) const;
    Reply send(Player& player, const Request& request);
    Reply collect(Player& player, const std::string& giftId, const std::string& way);
    Reply collectAppGift(Player& player, const char* list, const char* idKey, const std::string& id);
    Reply acknowledge(Player& player, const Request& request);
    void pay(Player& player, double chips);
    void pushStatus(const Player& player);
    void awaitRollOver();
};

}
