#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/communication/ManagedConnection.hpp"

#include <map>

namespace reelhaven {

class ManagedPromiseFactory;

/// Keeps the wanted item of each push channel subscribed, on this connection and on every later one.
///
/// A channel carries out one change at a time. An update waits while there is no connection or an earlier change is
/// under way, and a waiting update is aborted by the next one.
class SubscriptionManager final : public engine::Service {
public:
    explicit SubscriptionManager(ManagedPromiseFactory& promises);

    /// A key that is not valid removes the channel's item.
    engine::Promise<> update(const RoutingKey& key);

    /// Fails as the first of the subscriptions, in the order of the channels, that fails. The next call aborts it.
    engine::Promise<> applyExistingSubscriptionsToNewConnection(ManagedConnectionPtr connection);

    /// The valid keys that are wanted now, in the order of the channels.
    std::vector<RoutingKey> wantedKeys() const;

private:
    struct Channel {
        RoutingKey wanted;
        bool refused = false;
        std::optional<engine::Deferred<>> waiting;
        std::optional<engine::Deferred<>> running;
    };

    bool hasLostItem(const Channel& channel) const;
    void runWaitingUpdate(Channel& channel);
    void subscribe(Channel& channel, const RoutingKey& key);
    void finishUpdate(Channel& channel, const engine::ErrorPtr& error);
    void awaitInOrder(std::vector<engine::Promise<>> promises, const engine::Deferred<>& all);

    ManagedPromiseFactory& _promises;
    ManagedConnectionPtr _connection;
    std::map<std::string_view, Channel> _channels;
    std::optional<engine::Deferred<>> _applying;

    /// Owns what waits for the held connection.
    engine::ChildLifetime _onConnection{lifetime()};
};

}
