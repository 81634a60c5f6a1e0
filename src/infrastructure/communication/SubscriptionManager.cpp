/*
 * Remembers the wanted item of each channel and brings the current connection into line with it.
 * update() records the wish and leaves a promise in waiting; runWaitingUpdate() moves it to
 * running, unsubscribes the channel's old item and subscribes the new one; finishUpdate() settles
 * it and starts what has come in meanwhile. The wishes outlast a connection and are applied again
 * to the next one. Callbacks hang on _onConnection, which is cancelled when the connection is
 * replaced.
 */
#include "infrastructure/communication/SubscriptionManager.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("SubscriptionManager");

void abortIfOpen(const std::optional<engine::Deferred<>>& deferred)
{
    if (deferred && deferred->pending()) {
        deferred->abort();
    }
}

}

SubscriptionManager::SubscriptionManager(ManagedPromiseFactory& promises)
    : _promises(promises)
{
}

engine::Promise<> SubscriptionManager::update(const RoutingKey& key)
{
    const auto updated = _promises.create("subscriptionManager#update");
    // A new entry already holds the key as wanted, so without isNew a first update could pass for
    // no change.
    const auto [entry, isNew] = _channels.try_emplace(key.channel(), Channel{key});
    Channel& channel = entry->second;
    if (!isNew && channel.wanted.equalTo(key) && !channel.refused && !hasLostItem(channel)) {
        LOG.debug("Ignoring update for channel as no change: " + key.key());
        updated.resolve();
        return updated.promise();
    }

    LOG.debug("Updating for channel: " + key.key());
    channel.wanted = key;
    channel.refused = false;
    // Only the newest wish counts. If A is running and B is waiting when C arrives, B is aborted
    // and C starts after A has finished.
    abortIfOpen(std::exchange(channel.waiting, updated));
    runWaitingUpdate(channel);
    return updated.promise();
}

engine::Promise<> SubscriptionManager::applyExistingSubscriptionsToNewConnection(ManagedConnectionPtr connection)
{
    // Cancelled first, so that a late answer from the old connection cannot settle a change that
    // is taken over below.
    _onConnection.cancelAll();
    _connection = std::move(connection);
    const auto all = _promises.create("subscriptionManager#subscribe-all");
    abortIfOpen(std::exchange(_applying, all));

    std::vector<engine::Promise<>> subscriptions;
    for (auto& [name, channel] : _channels) {
        // A change that the old connection left unfinished is finished here, unless a later one has overtaken it.
        const auto unfinished = std::exchange(channel.running, std::nullopt);
        const bool overtaken = channel.waiting.has_value();
        if (!overtaken) {
            channel.waiting = unfinished ? *unfinished : _promises.create("subscriptionManager#subscribe");
        }
        subscriptions.push_back(channel.waiting->promise());
        runWaitingUpdate(channel);
        if (overtaken) {
            abortIfOpen(unfinished);
        }
    }
    awaitInOrder(std::move(subscriptions), all);
    return all.promise();
}

std::vector<RoutingKey> SubscriptionManager::wantedKeys() const
{
    std::vector<RoutingKey> keys;
    for (const auto& [name, channel] : _channels) {
        if (channel.wanted.isValid()) {
            keys.push_back(channel.wanted);
        }
    }
    return keys;
}

/// The server may also refuse an item later, when the push client restores its stream by itself.
bool SubscriptionManager::hasLostItem(const Channel& channel) const
{
    // During a change the channel may briefly have no item, so only a settled channel can have
    // lost one.
    const bool settled = !channel.waiting && !channel.running;
    return settled && channel.wanted.isValid() && _connection && _connection->isConnected() &&
           !_connection->hasSubscriptionForClass(channel.wanted.channel());
}

void SubscriptionManager::runWaitingUpdate(Channel& channel)
{
    // An update that cannot start stays in waiting until finishUpdate() or the next connection
    // picks it up.
    if (!channel.waiting || channel.running || !_connection || !_connection->isConnected()) {
        return;
    }
    channel.running = std::exchange(channel.waiting, std::nullopt);
    // Copied, since an update() during the unsubscribe may change wanted, and this change keeps to
    // the key it began with.
    const RoutingKey key = channel.wanted;
    if (!_connection->hasSubscriptionForClass(key.channel())) {
        subscribe(channel, key);
        return;
    }

    const RoutingKey previous = _connection->getRoutingKeyByClass(key.channel()).value();
    LOG.debug("Unsubscribing from " + previous.key());
    _connection->unsubscribeFromChannel(previous).then(
        _onConnection, [this, &channel, key] { subscribe(channel, key); },
        [this, &channel, key] {
            LOG.info("unsubscribe failed, attempting to re-subscribe anyhow");
            subscribe(channel, key);
        });
}

void SubscriptionManager::subscribe(Channel& channel, const RoutingKey& key)
{
    // With no item to subscribe, the change is complete once the old item has been dealt with, and
    // it counts as a success.
    if (!key.isValid()) {
        LOG.debug(fmt::format("Skipping subscribing to {} channel, (null or empty routing key)", key.channel()));
        finishUpdate(channel, nullptr);
        return;
    }
    LOG.debug(fmt::format("Subscribing to {} channel, (key={})", key.channel(), key.key()));
    _connection->subscribeToChannel(key).then(
        _onConnection, [this, &channel] { finishUpdate(channel, nullptr); },
        [this, &channel](const engine::ErrorPtr& error) { finishUpdate(channel, error); });
}

void SubscriptionManager::finishUpdate(Channel& channel, const engine::ErrorPtr& error)
{
    // Emptied before the promise is settled and the next update is tried, because a channel with a
    // running change starts no other.
    const engine::Deferred<> finished = std::exchange(channel.running, std::nullopt).value();
    // A refusal is remembered only if no newer wish waits. It makes update() try again when the
    // same key is asked for.
    channel.refused = error && !channel.waiting;
    error ? finished.reject(error) : finished.resolve();
    runWaitingUpdate(channel);
}

// Handles the first promise and passes the rest on to itself. The total resolves after the last
// one, or is rejected with the first error met in that order, after which the rest are no longer
// followed here.
void SubscriptionManager::awaitInOrder(std::vector<engine::Promise<>> promises, const engine::Deferred<>& all)
{
    if (promises.empty()) {
        all.resolve();
        return;
    }
    const engine::Promise<> first = promises.front();
    promises.erase(promises.begin());
    first.then(
        _onConnection, [this, promises, all] { awaitInOrder(promises, all); },
        [all](const engine::ErrorPtr& error) { all.reject(error); });
}

}
