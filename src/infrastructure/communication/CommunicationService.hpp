#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/communication/ManagedConnection.hpp"
#include "infrastructure/util/PacedFetch.hpp"

namespace engine {
class HttpTransport;
}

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

    /// The game keeps within twenty requests in any minute, and a round costs about a dozen, so a round that falls due
    /// in a busier minute waits for one that has held no more than this: as after going back to the lobby, which loads
    /// about as much, or while a table is asked for its status every few seconds.
    static constexpr std::size_t MOST_REQUESTS_BEFORE_A_ROUND = 8;

    CommunicationService(ManagedConnectionFactory& connections, ServerMessageDispatcher& messages,
                         SubscriptionManager& subscriptions, OrvaneMessageDispatcher& dispatcher,
                         ManagedPromiseFactory& promises, ConnectivityService& connectivity,
                         engine::HttpTransport& transport);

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
    engine::HttpTransport& _transport;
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
