/*
 * Keeps a push connection, subscribes the wanted items on it, and tells the bus when it drops,
 * returns or cannot be made. A start runs from startServices through connectAndResubscribe to
 * adopt, and the caller's promise is fulfilled only once the items are subscribed too. A drop runs
 * through onConnectionDropped to restartServices, which takes the same path and announces its
 * progress. Keys wanted when a connection went gather in _wantedInGap and are announced as lost
 * after the next one has subscribed its items. Losses on the player's item are gathered into
 * bursts and paced; others are announced at once.
 */
#include "infrastructure/communication/CommunicationService.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "engine/net/HttpTransport.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/amqp/ServerMessageDispatcher.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/communication/SubscriptionManager.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/network/ConnectivityService.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {
namespace {

using namespace OrvaneErrorCodes;

constexpr OrvaneLogger LOG("CommunicationService");

}

CommunicationService::CommunicationService(ManagedConnectionFactory& connections, ServerMessageDispatcher& messages,
                                           SubscriptionManager& subscriptions, OrvaneMessageDispatcher& dispatcher,
                                           ManagedPromiseFactory& promises, ConnectivityService& connectivity,
                                           engine::HttpTransport& transport)
    : _connections(connections)
    , _messages(messages)
    , _subscriptions(subscriptions)
    , _dispatcher(dispatcher)
    , _promises(promises)
    , _connectivity(connectivity)
    , _transport(transport)
    , _playerItemRounds(
          lifetime(), [this] { return announcePlayerItemRound(); }, PLAYER_ITEM_ROUNDS_APART,
          PacedFetch::Growth::WhileAsked)
{
    // About twelve requests of a round on top of the eight allowed before it come to twenty, the
    // most that a minute may hold.
    _playerItemRounds.holdWith([this] { return _transport.calmFrom(MOST_REQUESTS_BEFORE_A_ROUND); });
}

void CommunicationService::wire(engine::Wiring<CommunicationService>& wiring)
{
    wiring.on<BootstrapCompleted>(&CommunicationService::onBootstrapCompleted);
}

engine::Promise<> CommunicationService::startServices(bool dispatchProgressUpdates)
{
    const auto started = _promises.create("communicationService#start-services");
    // Checked before anything is torn down, so a start refused here leaves an existing connection
    // as it was.
    if (_connectivity.checkNetworkConnection() == NetworkStatus::NETWORK_UNAVAILABLE) {
        started.reject(makeError(COMMUNICATIONS_ERROR_NETWORK_UNAVAILABLE,
                                 "Failed to start communication services. Network unavailable"));
        return started.promise();
    }
    // restartServices has already let go of the connection when it starts, so only a direct second
    // start comes through here, and it notes no gap.
    if (_connection) {
        LOG.warn("Attempting to start services that are already started.");
        stopServices();
    }
    try {
        mirror(started, connectAndResubscribe(dispatchProgressUpdates));
    } catch (...) {
        // Only the bootstrap's settings can throw, and its own watchdog ends that attempt.
        LOG.fatal("Unhandled exception",
                  makeError(UNCAUGHT_ERROR, "Error establishing Lightstreamer subscription", engine::currentError()));
    }
    return started.promise();
}

void CommunicationService::stopServices()
{
    if (!_connection) {
        LOG.warn("Attempting to stop services that are not started.");
    }
    // A stop comes before a start of the bootstrap, which fetches everything afresh.
    dropConnection();
}

void CommunicationService::restartServices()
{
    // Dropped even when the restart is then refused for want of the bootstrap. The keys noted here
    // wait for the next connection that is adopted.
    invalidateConnection();
    if (!_bootstrapped) {
        announceFailure(makeError(CONNECTION_CONFIGURATION_UNAVAILABLE, "Connection configuration not available"));
        return;
    }
    startServices(true).then(
        lifetime(), [this] { _dispatcher.dispatch(ConnectionReestablishedMessage{}); },
        [this](const engine::ErrorPtr& error) { announceFailure(error); });
}

void CommunicationService::invalidateConnection()
{
    // Without a connection there is no new gap to note: the keys were noted when the last one
    // went, and items wanted since then have missed nothing on it.
    if (_connection) {
        noteGap();
    }
    dropConnection();
}

void CommunicationService::dropConnection()
{
    // The member is emptied before the disconnect, so whatever the disconnect sets off already
    // finds no connection, and a second drop does nothing.
    if (const auto connection = std::exchange(_connection, nullptr)) {
        connection->disconnect();
    }
}

void CommunicationService::noteGap()
{
    // Adds to what is held instead of replacing it, since a second connection may go before the
    // first gap was announced. A key already held is not added twice.
    for (const RoutingKey& key : _subscriptions.wantedKeys()) {
        if (std::ranges::none_of(_wantedInGap, [&](const RoutingKey& held) { return held.equalTo(key); })) {
            _wantedInGap.push_back(key);
        }
    }
}

engine::Promise<> CommunicationService::updatePlayer(const engine::OptionalText& playerId)
{
    const auto updated = _promises.create("communicationService#update-player");
    const PlayerRoutingKey key(playerId);
    // The same player again keeps the burst and the pause that are running, so repeated updates
    // cannot bring rounds closer together.
    if (_playerItemLost && !_playerItemLost->equalTo(key)) {
        // What the last player's item lost is no longer anybody's.
        _playerItemBurst.cancel();
        _playerItemBurstBegan.reset();
        _playerItemRounds.reset();
        _playerItemLost.reset();
    }
    return mirror(updated, _subscriptions.update(key));
}

engine::Promise<> CommunicationService::updateTable(const engine::OptionalText& playerId,
                                                    const engine::OptionalText& tableId)
{
    const auto updated = _promises.create("communicationService#update-table");
    return mirror(updated, _subscriptions.update(PlayerAtTableRoutingKey(playerId, tableId)));
}

void CommunicationService::expectTableStatus()
{
    if (!_connection) {
        return;
    }
    // Does nothing while no table item is subscribed on the connection.
    if (const auto key = _connection->getRoutingKeyByClass(PlayerAtTableRoutingKey::CHANNEL)) {
        _connection->expectUpdates(*key);
    }
}

void CommunicationService::pauseMessageDelivery()
{
    _connection ? _messages.pause() : LOG.debug("There is no connection whose delivery could be paused.");
}

void CommunicationService::resumeMessageDelivery()
{
    _connection ? _messages.resume() : LOG.debug("There is no connection whose delivery could be resumed.");
}

engine::Promise<> CommunicationService::connectAndResubscribe(bool dispatchProgressUpdates)
{
    const auto done = _promises.create("communicationService#connect-and-resubscribe-all");
    const auto connecting = _connections.connect(MAX_CONNECTION_ATTEMPTS);
    // Being connected is not enough: done follows the promise of adopt, which waits for the
    // subscriptions.
    connecting.then(
        lifetime(), [this, done](const ManagedConnectionPtr& connection) { mirror(done, adopt(connection)); },
        [done](const engine::ErrorPtr& error) { done.reject(error); });
    // The two handlers above cover success and failure only, so an abort is passed on separately;
    // otherwise done would stay pending.
    connecting.on(engine::PromiseStatus::Aborted, lifetime(), [done] { done.abort(); });
    if (dispatchProgressUpdates && connecting.pending()) {
        connecting.onProgress(lifetime(), [this](double progress) { announceAttempt(progress); });
        // The first attempt began inside the call, before anybody could listen.
        announceAttempt(1.0 / MAX_CONNECTION_ATTEMPTS);
    }
    return done.promise();
}

engine::Promise<> CommunicationService::adopt(const ManagedConnectionPtr& connection)
{
    _connection = connection;
    // The handlers are set before the items are subscribed below, so that the first pushes and
    // losses on them already have a receiver.
    connection->setMessageHandler(_messages);
    connection->setOnError(lifetime(), [this](const engine::ErrorPtr& error) { onConnectionDropped(error); });
    connection->setOnUpdatesLost(lifetime(), [this](const RoutingKey& key) { onUpdatesLost(key); });

    const auto resubscribed = _promises.create("communicationService#resubscribe-all");
    resubscribed.promise().fail(lifetime(),
                                [](const engine::ErrorPtr& error) { LOG.warn("Failed to resubscribe", error); });
    const auto applied = _subscriptions.applyExistingSubscriptionsToNewConnection(connection);
    // What was pushed while no connection was up is lost, and a fresh connection does not bring it again.
    const auto announce = [this, weak = std::weak_ptr(connection)] {
        // If another connection has taken over or this one was dropped meanwhile, nothing is
        // announced and _wantedInGap stays filled for the next. The weak pointer keeps the
        // callback from holding a replaced connection alive.
        if (const auto held = weak.lock(); held && held == _connection) {
            announceLostUpdates(*held);
        }
    };
    // Announced after a failure as well, because some items may have been subscribed all the same;
    // announceLostUpdates goes by the keys that the connection really has.
    applied.then(lifetime(), announce, [announce](const engine::ErrorPtr&) { announce(); });
    return mirror(resubscribed, applied);
}

/// Each item is announced once it is subscribed again, so that an answer pushed on it arrives.
void CommunicationService::announceLostUpdates(const ManagedConnection& connection)
{
    // Emptied as a whole: a key wanted in the gap but no longer on the connection is forgotten,
    // and an item new since the gap is not announced.
    const std::vector<RoutingKey> lost = std::exchange(_wantedInGap, {});
    for (const RoutingKey& key : connection.getAllRoutingKeys()) {
        if (std::ranges::any_of(lost, [&](const RoutingKey& wanted) { return wanted.equalTo(key); })) {
            onUpdatesLost(key);
        }
    }
}

void CommunicationService::onUpdatesLost(const RoutingKey& key)
{
    // The table's item is asked for its status by the table's own pacing, which a spin waits for.
    if (key.channel() != PlayerRoutingKey::CHANNEL) {
        _dispatcher.dispatch(PushUpdatesLostMessage{key});
        return;
    }
    _playerItemLost = key;
    // A burst that goes on is not waited out for ever.
    const engine::Seconds now = engine::now();
    // The burst keeps the time of its first loss, while each further loss replaces the timer. With
    // a first loss at 0 s the timer is due at 8 s; another at 6 s moves it to 14 s. If losses keep
    // coming, one at 85 s leaves only 90 - 85 = 5 s, so the round is requested at 90 s at the
    // latest.
    const engine::Seconds began = _playerItemBurstBegan.value_or(now);
    _playerItemBurstBegan = began;
    _playerItemBurst.cancel();
    _playerItemBurst = engine::after(lifetime(),
                                     std::clamp(began + PLAYER_ITEM_ROUNDS_APART - now, engine::Seconds(),
                                                engine::Seconds(PLAYER_ITEM_BURST_OVER_AFTER)),
                                     [this] {
                                         // Cleared before the request, so that a loss from here on
                                         // begins a burst of its own.
                                         _playerItemBurstBegan.reset();
                                         _playerItemRounds.request();
                                     });
}

engine::AnyPromise CommunicationService::announcePlayerItemRound() const
{
    // The key is kept after a round, so a later round can announce it again; only a change of
    // player clears it.
    if (_playerItemLost) {
        _dispatcher.dispatch(PushUpdatesLostMessage{*_playerItemLost});
    }
    // A dispatch gives no answer to wait for, so this promise is already fulfilled and says
    // nothing about the fetches that the listeners begin.
    return engine::Promise<>::resolved();
}

void CommunicationService::announceAttempt(double progress) const
{
    // Turns the share of attempts back into a number, rounded up: 1/7 gives attempt 1 of 7, and
    // 0.5 gives 3.5 and so attempt 4.
    _dispatcher.dispatch(ReestablishingConnectionMessage{
        static_cast<unsigned>(std::ceil(progress * MAX_CONNECTION_ATTEMPTS)), MAX_CONNECTION_ATTEMPTS});
}

void CommunicationService::announceFailure(const engine::ErrorPtr& error) const
{
    LOG.warn("Failed to establish connection.", error);
    _dispatcher.dispatch(OrvaneConnectionErrorMessage{error});
}

void CommunicationService::onConnectionDropped(const engine::ErrorPtr& error)
{
    const auto network = static_cast<unsigned>(_connectivity.checkNetworkConnection());
    LOG.warn("ManagedConnection dropped unexpectedly. Network status=" + std::to_string(network), error);
    // Noted before the dispatch, since a listener may stop the services or change the wanted
    // items. When the restart notes the gap again, keys already held are skipped.
    noteGap();
    // Sent before the restart, so that listeners hear of the loss ahead of the attempts to
    // reconnect.
    _dispatcher.dispatch(ConnectionLostMessage(ConnectionLostMessage::CONNECTION_DROPPED));
    restartServices();
}

engine::Promise<> CommunicationService::mirror(const engine::Deferred<>& deferred,
                                               const engine::Promise<>& source) const
{
    deferred.mirror(lifetime(), source);
    return deferred.promise();
}

}
