#pragma once

#include "engine/core/Promise.hpp"
#include "infrastructure/communication/RoutingKey.hpp"

namespace reelhaven {

class ServerMessageHandler;

/// One push connection, from the moment it is up. A key's channel stands for its class.
class ManagedConnection {
public:
    virtual ~ManagedConnection() = default;

    /// Updates are dropped until there is a handler.
    virtual void setMessageHandler(ServerMessageHandler& handler) = 0;

    /// The callback is called once, if the connection drops.
    virtual void setOnError(engine::Lifetime& owner, std::function<void(const engine::ErrorPtr&)> callback) = 0;

    /// The callback is called with an item's key each time that updates of the item may have been lost: once the item
    /// is subscribed afresh, or when the server says that it has dropped some.
    virtual void setOnUpdatesLost(engine::Lifetime& owner, std::function<void(const RoutingKey&)> callback) = 0;

    virtual bool isConnected() const = 0;
    virtual void disconnect() = 0;

    /// What is still unanswered when the connection ends is aborted.
    virtual engine::Promise<> subscribeToChannel(const RoutingKey& key) = 0;
    virtual engine::Promise<> unsubscribeFromChannel(const RoutingKey& key) = 0;

    /// An answer has been asked for that the server pushes on the item. An item that waits to be subscribed afresh
    /// would lose it, so it is subscribed afresh as soon as it may be.
    virtual void expectUpdates(const RoutingKey& key) = 0;

    /// These three know only the subscriptions that the server has confirmed.
    virtual bool hasSubscriptionForClass(std::string_view channel) const = 0;
    virtual std::optional<RoutingKey> getRoutingKeyByClass(std::string_view channel) const = 0;
    virtual std::vector<RoutingKey> getAllRoutingKeys() const = 0;
};

using ManagedConnectionPtr = std::shared_ptr<ManagedConnection>;

class ManagedConnectionFactory {
public:
    virtual ~ManagedConnectionFactory() = default;

    /// Reports the share of the attempts that have begun as its progress. A later call aborts it.
    virtual engine::Promise<ManagedConnectionPtr> connect(unsigned maxAttempts) = 0;
};

}
