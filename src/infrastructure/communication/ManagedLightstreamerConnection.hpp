/*
 * Turns subscribe and unsubscribe calls into requests on one push client, and answers each with a
 * promise. An item enters _subscriptions once it is confirmed, and its updates go to the message
 * handler; one that the handler cannot read leads to a fresh subscription. disconnect() ends the
 * listeners and gives up the client for good.
 */
#pragma once

#include "engine/net/push/PushTypes.hpp"
#include "infrastructure/communication/ManagedConnection.hpp"

#include <map>
#include <set>

namespace engine {
class PushClient;
class PushSubscription;
}

namespace reelhaven {

class ManagedPromiseFactory;

/// Subscribes items on a connected push client and hands their updates to the message handler.
class ManagedLightstreamerConnection final : public ManagedConnection, public engine::Owner {
public:
    ManagedLightstreamerConnection(std::shared_ptr<engine::PushClient> client, ManagedPromiseFactory& promises);

    void setMessageHandler(ServerMessageHandler& handler) override { _messageHandler = &handler; }
    void setOnError(engine::Lifetime& owner, std::function<void(const engine::ErrorPtr&)> callback) override;
    void setOnUpdatesLost(engine::Lifetime& owner, std::function<void(const RoutingKey&)> callback) override;
    bool isConnected() const override { return _client != nullptr; }
    void disconnect() override;
    engine::Promise<> subscribeToChannel(const RoutingKey& key) override;
    engine::Promise<> unsubscribeFromChannel(const RoutingKey& key) override;
    void expectUpdates(const RoutingKey& key) override;
    bool hasSubscriptionForClass(std::string_view channel) const override;
    std::optional<RoutingKey> getRoutingKeyByClass(std::string_view channel) const override;
    std::vector<RoutingKey> getAllRoutingKeys() const override;

private:
    struct SubscriptionInfo {
        RoutingKey routingKey;
        std::shared_ptr<engine::PushSubscription> subscription;
    };

    engine::Deferred<> beginRequest(std::string label);
    void listenForUpdates(engine::PushSubscription& subscription, const RoutingKey& key);
    void onStatusChange(engine::PushStatus status, engine::PushStatus previous);

    std::shared_ptr<engine::PushClient> _client;
    ManagedPromiseFactory& _promises;
    // Not owned, so the handler has to live for as long as updates can arrive.
    ServerMessageHandler* _messageHandler = nullptr;
    // Taken out when the connection drops, so it runs at most once; disconnect() by itself does
    // not call it.
    std::function<void(const engine::ErrorPtr&)> _onError;
    std::function<void(const RoutingKey&)> _onUpdatesLost;
    // Keyed by the full item key, while lookups by channel walk the entries and take the first
    // match.
    std::map<std::string, SubscriptionInfo> _subscriptions;
    // Settled requests are swept out when the next one begins.
    std::vector<engine::Deferred<>> _openRequests;

    /// The items whose content could not be read for so long that it is no longer fetched.
    std::set<std::string> _unreadable;
};

}
