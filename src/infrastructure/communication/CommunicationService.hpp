#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/communication/ManagedConnection.hpp"
#include "infrastructure/util/PacedFetch.hpp"

namespace reelhaven {

class ConnectivityService;
class ManagedPromiseFactory;
class OrvaneMessageDispatcher;
class ServerMessageDispatcher;
class SubscriptionManager;

/// Starts, drops and restarts the push connection, and announces each step of a restart on the bus.
class CommunicationService final : public engine::Service {
public:
    static constexpr unsigned MAX_CONNECTION_ATTEMPTS = 7;

    /// Damage on the player's item loses updates in bursts, and the item is subscribed afresh 2.5 s after the first
    /// loss and 5 s after the second while its content is still refused: a burst is over once the item has been
    /// quiet for longer than that.
    static constexpr engine::Seconds PLAYER_ITEM_BURST_OVER_AFTER{8};

    /// A round of fetches for the player's item costs about a dozen requests, the last some seconds after the first
    /// as answers lead to further questions, so two rounds never fall in the same minute.
    static constexpr engine::Seconds PLAYER_ITEM_ROUNDS_APART{90};

    /// Going back to the lobby loads it afresh, about as many requests as a round, the balance and the gifts among
    /// them, and their answers lead to more for some seconds. So a round keeps as far from it as from another round:
    /// one that falls due meanwhile waits, and finds much of what it fetches already new. A sit-down holds nothing
    /// back and lifts no hold, since at a table the round is what brings back the table's chat and the buddies that a
    /// loss left stale, and it comes soon enough.
    static constexpr engine::Seconds LOBBY_LOADS_FOR = PLAYER_ITEM_ROUNDS_APART;

    CommunicationService(ManagedConnectionFactory& connections, ServerMessageDispatcher& messages,
                         SubscriptionManager& subscriptions, OrvaneMessageDispatcher& dispatcher,
                         ManagedPromiseFactory& promises, ConnectivityService& connectivity);

    static void wire(engine::Wiring<CommunicationService>& wiring);

    /// Connects and subscribes the wanted items. A later start aborts one that is still under way.
    engine::Promise<> startServices(bool dispatchProgressUpdates = false);
    void stopServices();
    void restartServices();

    /// Drops the connection, if there is one, and announces nothing.
    void invalidateConnection();

    /// A missing id removes the item.
    engine::Promise<> updatePlayer(const engine::OptionalText& playerId);
    engine::Promise<> updateTable(const engine::OptionalText& playerId, const engine::OptionalText& tableId);

    /// The table's status has been asked for, and is pushed on the table's item, which must then be listening.
    void expectTableStatus();

    void pauseMessageDelivery();
    void resumeMessageDelivery();

private:
    void onBootstrapCompleted() { _bootstrapped = true; }

    /// Every way back to the lobby sends the player there with a message, and leaving the table takes the table's item
    /// away: whichever comes first holds the rounds back.
    void holdRoundsForTheLobby();
    engine::Promise<> connectAndResubscribe(bool dispatchProgressUpdates);
    engine::Promise<> adopt(const ManagedConnectionPtr& connection);
    void dropConnection();
    void noteGap();
    void announceLostUpdates(const ManagedConnection& connection);
    void onUpdatesLost(const RoutingKey& key);
    engine::AnyPromise announcePlayerItemRound() const;
    void announceAttempt(double progress) const;
    void announceFailure(const engine::ErrorPtr& error) const;
    void onConnectionDropped(const engine::ErrorPtr& error);

    /// Settles the deferred as the source settles, also by an abort.
    engine::Promise<> mirror(const engine::Deferred<>& deferred, const engine::Promise<>& source) const;

    ManagedConnectionFactory& _connections;
    ServerMessageDispatcher& _messages;
    SubscriptionManager& _subscriptions;
    OrvaneMessageDispatcher& _dispatcher;
    ManagedPromiseFactory& _promises;
    ConnectivityService& _connectivity;
    ManagedConnectionPtr _connection;
    bool _bootstrapped = false;

    /// The items that were wanted when the last connection went, whose updates may have been lost in the gap.
    std::vector<RoutingKey> _wantedInGap;

    /// Every store that the player's item keeps up to date fetches afresh on one announcement, so the announcements
    /// are paced for the item as a whole: losses in a row are one burst of damage, which is announced once it is
    /// over. A burst that goes on is announced at most once in a pause, which grows while the losses go on.
    std::optional<RoutingKey> _playerItemLost;
    std::optional<engine::Seconds> _playerItemBurstBegan;
    engine::Handle _playerItemBurst;
    PacedFetch _playerItemRounds;
};

}
