#include "infrastructure/communication/ManagedLightstreamerConnection.hpp"

#include "engine/net/push/PushClient.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/amqp/ServerMessageHandler.hpp"
#include "infrastructure/communication/LightstreamerClientFactory.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

using namespace OrvaneErrorCodes;

constexpr OrvaneLogger LOG("ManagedLightstreamerConnection");
constexpr const char* DATA_ADAPTER = "TABLE";
constexpr const char* CONTENT_TYPE = "contentType";
constexpr const char* BODY = "body";

/// Content that is still refused after a fresh subscription is what the server sends, not damage, and fetching what
/// the item keeps would only bring it again: it is fetched once, after the first refusal.
constexpr unsigned MAX_REFUSALS_IN_A_ROW = 2;

std::string about(std::string_view what, std::string_view key)
{
    return fmt::format("{} (routingKey={})", what, key);
}

}

ManagedLightstreamerConnection::ManagedLightstreamerConnection(std::shared_ptr<engine::PushClient> client,
                                                               ManagedPromiseFactory& promises)
    : _client(std::move(client))
    , _promises(promises)
{
    _client->statusChanged.connect(lifetime(), std::bind_front(&ManagedLightstreamerConnection::onStatusChange, this));
    _client->errorOccurred.connect(lifetime(), [](const engine::PushError& error) {
        // A line lost for its length is told with its beginning, so that no line of chat is lost in silence.
        LOG.warn(fmt::format("Push connection reported {}: {}", nameOf(error.kind), error.detail));
    });
}

void ManagedLightstreamerConnection::setOnError(engine::Lifetime& owner,
                                                std::function<void(const engine::ErrorPtr&)> callback)
{
    _onError = engine::owned<const engine::ErrorPtr&>(owner, std::move(callback));
}

void ManagedLightstreamerConnection::setOnUpdatesLost(engine::Lifetime& owner,
                                                      std::function<void(const RoutingKey&)> callback)
{
    _onUpdatesLost = engine::owned<const RoutingKey&>(owner, std::move(callback));
}

void ManagedLightstreamerConnection::disconnect()
{
    if (!_client) {
        return;
    }
    // No longer listening, the connection does not take its own closing for a drop.
    lifetime().end();
    closeQuietly(*std::exchange(_client, nullptr));
    _subscriptions.clear();
    for (const engine::Deferred<>& request : std::exchange(_openRequests, {})) {
        if (request.pending()) {
            request.abort();
        }
    }
}

engine::Promise<> ManagedLightstreamerConnection::subscribeToChannel(const RoutingKey& key)
{
    const auto subscribed = beginRequest("managedLightstreamerConnection#subscribe");
    if (!_client) {
        subscribed.abort();
        return subscribed.promise();
    }
    const auto subscription = std::make_shared<engine::PushSubscription>(
        key.key(), std::vector<std::string>{CONTENT_TYPE, BODY}, DATA_ADAPTER);
    // The player's item brings news of many kinds, and one that keeps being refused must not be asked for again
    // whenever another kind is read. A table's status is asked for from the last change taken, whatever its kind.
    if (key.channel() == PlayerRoutingKey::CHANNEL) {
        subscription->setKindField(CONTENT_TYPE);
    }
    // The table's changes are asked for again from the last one that the game took.
    subscription->setDropsUpdatesAfterALoss(key.channel() == PlayerAtTableRoutingKey::CHANNEL);
    subscription->confirmed.connect(lifetime(), [this, key, subscribed, weak = std::weak_ptr(subscription)] {
        _subscriptions.insert_or_assign(key.key(), SubscriptionInfo{key, weak.lock()});
        if (subscribed.pending()) {
            subscribed.resolve();
        }
    });
    subscription->refused.connect(lifetime(), [this, key, subscribed](const std::string& reason) {
        // The item may have been confirmed earlier, and refused when the client restored its connection.
        _subscriptions.erase(key.key());
        LOG.error(about("Subscription failed", key.key()));
        subscribed.reject(
            makeError(LIGHTSTREAMER_SUBSCRIBE_FAIL, about("Unable to subscribe", key.key()) + ": " + reason));
    });
    listenForUpdates(*subscription, key);
    _client->subscribe(subscription);
    return subscribed.promise();
}

engine::Promise<> ManagedLightstreamerConnection::unsubscribeFromChannel(const RoutingKey& routingKey)
{
    const auto unsubscribed = beginRequest("managedLightstreamerConnection#unsubscribe");
    const std::string& key = routingKey.key();
    const auto found = _subscriptions.find(key);
    if (found == _subscriptions.end()) {
        const auto error = makeError(COMMUNICATION_UNSUBSCRIBE_FROM_NON_EXISTENT_TABLE, about("No such table", key));
        LOG.error(error->message(), error);
        unsubscribed.reject(error);
        return unsubscribed.promise();
    }

    const auto subscription = found->second.subscription;
    subscription->unsubscribed.connect(lifetime(), [this, key, unsubscribed] {
        _subscriptions.erase(key);
        unsubscribed.resolve();
    });
    subscription->refused.disconnectAll();
    subscription->refused.connect(lifetime(), [this, key, unsubscribed](const std::string& reason) {
        // The client delivers nothing more of the item, and a record left behind would hide the channel's next one.
        _subscriptions.erase(key);
        LOG.error(about("Unsubscribe failed", key));
        unsubscribed.reject(
            makeError(LIGHTSTREAMER_UNSUBSCRIBE_FAIL, about("Unable to unsubscribe", key) + ": " + reason));
    });
    try {
        _client->unsubscribe(*subscription);
    } catch (...) {
        _subscriptions.erase(key);
        unsubscribed.reject(makeError(COMMUNICATION_UNSUBSCRIBE_FAILED, about("table unsubscription failed", key),
                                      engine::currentError()));
    }
    return unsubscribed.promise();
}

void ManagedLightstreamerConnection::expectUpdates(const RoutingKey& key)
{
    if (const auto found = _subscriptions.find(key.key()); found != _subscriptions.end() && _client) {
        _client->expectUpdates(*found->second.subscription);
    }
}

bool ManagedLightstreamerConnection::hasSubscriptionForClass(std::string_view channel) const
{
    return getRoutingKeyByClass(channel).has_value();
}

std::optional<RoutingKey> ManagedLightstreamerConnection::getRoutingKeyByClass(std::string_view channel) const
{
    for (const auto& [key, info] : _subscriptions) {
        if (info.routingKey.channel() == channel) {
            return info.routingKey;
        }
    }
    return std::nullopt;
}

std::vector<RoutingKey> ManagedLightstreamerConnection::getAllRoutingKeys() const
{
    std::vector<RoutingKey> keys;
    keys.reserve(_subscriptions.size());
    for (const auto& [key, info] : _subscriptions) {
        keys.push_back(info.routingKey);
    }
    return keys;
}

engine::Deferred<> ManagedLightstreamerConnection::beginRequest(std::string label)
{
    std::erase_if(_openRequests, [](const engine::Deferred<>& request) { return !request.pending(); });
    return _openRequests.emplace_back(_promises.create(std::move(label)));
}

void ManagedLightstreamerConnection::listenForUpdates(engine::PushSubscription& subscription, const RoutingKey& key)
{
    const auto lost = [this, key] {
        if (_onUpdatesLost) {
            _onUpdatesLost(key);
        }
    };
    subscription.snapshotEnded.connect(lifetime(), [key] { LOG.warn(about("End of snapshot", key.key())); });
    subscription.updatesLost.connect(lifetime(), [key, lost](int count) {
        LOG.warn(about(fmt::format("{} updates lost", count), key.key()));
        lost();
    });
    subscription.resubscribed.connect(lifetime(), [this, key, lost, &subscription] {
        // Updates that the item dropped after the loss come only with what is fetched.
        if (subscription.refusalsInARow() < MAX_REFUSALS_IN_A_ROW || subscription.droppedUpdates()) {
            LOG.warn(about("Subscribed afresh, and what came in between is lost", key.key()));
            // What the item keeps is fetched now, so a readable update later need not fetch it again.
            _unreadable.erase(key.key());
            lost();
        } else if (_unreadable.insert(key.key()).second) {
            LOG.warn(about(fmt::format("Updates still cannot be read after {} fresh subscriptions, and what they "
                                       "keep is not fetched again until one can",
                                       MAX_REFUSALS_IN_A_ROW),
                           key.key()));
        }
    });
    subscription.updated.connect(lifetime(), [this, key, lost](const engine::PushSubscription& update) {
        const auto client = _client;
        if (!_messageHandler || !client) {
            return;
        }
        if (_messageHandler->onMessage(update.value(CONTENT_TYPE).value_or(""), update.value(BODY).value_or(""))) {
            // Good updates of other kinds say nothing of the kind that is still refused.
            if (update.refusalsInARowOnceTaken() < MAX_REFUSALS_IN_A_ROW && _unreadable.erase(key.key()) != 0) {
                // What came while the item was not fetched is fetched now.
                lost();
            }
        } else {
            // A damaged value would come back with every update that leaves it out as unchanged.
            client->resubscribe(update);
        }
    });
}

void ManagedLightstreamerConnection::onStatusChange(engine::PushStatus status, engine::PushStatus previous)
{
    LOG.warn(fmt::format("Push connection changed from {} to {}", nameOf(previous), nameOf(status)));
    if (status != engine::PushStatus::Disconnected) {
        return;
    }
    constexpr const char* MESSAGE = "Lightstreamer disconnected unexpectedly";
    LOG.error(MESSAGE);
    // The callback may be the end of this object.
    const auto onError = std::exchange(_onError, nullptr);
    disconnect();
    if (onError) {
        onError(makeError(LIGHTSTREAMER_CONNECTION_DROPPED, MESSAGE));
    }
}

}
