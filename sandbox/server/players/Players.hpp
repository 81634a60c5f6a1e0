#pragma once

#include "engine/core/Signal.hpp"
#include "sandbox/server/players/Player.hpp"

#include <deque>

namespace sandbox {

class PushServer;

/// Every player that the sandbox knows. None is ever removed, so a reference to one stays good.
class Players final : public engine::Owner {
public:
    static constexpr double STARTING_BALANCE = 100'000;

    /// Takes up the players of an earlier run, if there are any.
    Players(PushServer& push, const engine::Json& saved);

    /// A new account. It gets the next id, counting from 1001, and the starting balance.
    Player& create(Player player);

    Player* find(std::string_view id);
    Player* findByAddress(std::string_view emailAddress);
    Player* findByExternalId(std::string_view externalId);
    Player* findBySession(std::string_view sessionKey);

    std::deque<Player>& all() { return _players; }
    std::vector<Player*> housePlayers();

    static void setCredentials(Player& player, std::string_view emailAddress, std::string_view password);

    /// Gives a new session key. A player's oldest sessions end as new ones are opened.
    static std::string openSession(Player& player);
    static void closeSession(Player& player, std::string_view sessionKey);

    /// Ends every session, as a server does that times them out. Push connections and seats stay, unlike a restart.
    void forgetSessions();

    /// House players are always online; others while their own item is subscribed.
    bool isOnline(const Player& player) const;

    /// Adds to the balance, or takes from it, without telling the client, whose table may reveal the result later.
    static void addChips(Player& player, double amount);
    void pushBalance(const Player& player);

    /// Pushes the new progress.
    void addExperience(Player& player, double points);

    engine::Json toJson() const;

    engine::Signal<Player&> created;

    /// Comes each time that a client subscribes to the player's own item: the moment to push what it should know.
    engine::Signal<Player&> connected;
    engine::Signal<Player&> disconnected;

    /// The player has sat down at a table or left it.
    engine::Signal<Player&> moved;

    /// Carries each new level.
    engine::Signal<Player&, int> levelReached;

private:
    void pushLevel(const Player& player);

    PushServer& _push;
    std::deque<Player> _players;
};

}
