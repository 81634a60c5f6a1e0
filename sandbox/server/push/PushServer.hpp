#pragma once

#include "engine/core/Signal.hpp"
#include "sandbox/server/http/Router.hpp"
#include "sandbox/server/push/PushSession.hpp"

namespace sandbox {

/// What a push item's name says: "PLAYER.7" is a player's own item, "PLAYERTABLE.7.12" that player's view of a table.
struct PushItem {
    std::string playerId;
    engine::OptionalText tableId;

    static std::optional<PushItem> parse(std::string_view name);
    std::string name() const;
};

/// The push side of the sandbox. It speaks TLCP to streaming and to polling clients, and asks for no log-in.
class PushServer final : public engine::Owner {
public:
    static constexpr const char* ADAPTER_SET = "REELHAVEN";

    explicit PushServer(Router& router);

    /// Sends an update to those who have subscribed to the item. Nothing is kept for later subscribers.
    void publish(const PushItem& item, const std::string& contentType, std::string_view body);
    void toPlayer(const std::string& playerId, const std::string& contentType, const engine::Json& body);

    bool isSubscribed(const PushItem& item) const;

    /// The names of the subscribed items, once for each subscription.
    std::vector<std::string> items() const;
    std::size_t sessionCount() const;

    /// Calls the action for each connected client.
    void forEachSession(const std::function<void(PushSession&)>& action);

    /// Comes after the confirmation, so that what a receiver publishes reaches the new subscriber.
    engine::Signal<const PushItem&> subscribed;

    /// Comes when a subscription is deleted, and within a second of its client going away.
    engine::Signal<const PushItem&> unsubscribed;

    /// Comes after `unsubscribed` for a subscription whose client went away without deleting it.
    engine::Signal<const PushItem&> abandoned;

private:
    void createSession(const Request& request, const ResponderPtr& responder);
    void bindSession(const Request& request, const ResponderPtr& responder);
    Reply control(const Request& request);
    std::string runControl(const engine::Form& parameters);
    std::string addSubscription(PushSession& session, const engine::Form& parameters);
    std::string deleteSubscription(PushSession& session, const engine::Form& parameters);
    PushSession* find(const engine::Form& parameters);
    void removeEndedSessions();

    std::map<std::string, PushSession> _sessions;
    int _lastSessionNumber = 0;
};

}
