#pragma once

#include "engine/net/Http.hpp"
#include "engine/net/push/PushSubscription.hpp"
#include "engine/net/push/PushTypes.hpp"
#include "engine/net/push/PushWire.hpp"

#include <map>

namespace engine {

class Form;
class HttpTransport;

/// A connection to a push server that speaks TLCP over HTTP. It must be held by a shared pointer.
///
/// Until it has connected it tries again and again, reporting Disconnected between the attempts; after a silent
/// attempt it tries polling, in case something on the way holds streams back. When a live connection fails, or its
/// control requests keep failing, it tries once, restoring its subscriptions, and then gives up. A receiver may close
/// it or let go of it at any time.
///
/// Updates leave out the values that have not changed, so one that is lost leaves the client's copy of an item wrong.
/// After a line that it cannot read or cannot place, the client subscribes the items concerned afresh, which starts
/// their values over on both sides; it does so at most once in each retry time-out, however much damage comes.
class PushClient final : public std::enable_shared_from_this<PushClient> {
public:
    static constexpr Seconds ANSWER_TIMEOUT = 4s;

    /// Silence for this long beyond the server's keep-alive time is a stall.
    static constexpr Seconds STALL_GRACE = 2s;

    /// A stall that lasts this long is a failure of the connection.
    static constexpr Seconds STALL_TIMEOUT = 3s;

    /// The longest that an item waits to be subscribed afresh, when its receiver keeps refusing what it brings: a
    /// server that repeats what is refused costs a request or two in this time.
    static constexpr Seconds MAX_RESUBSCRIPTION_PAUSE = 120s;

    PushClient(Lifetime& owner, HttpTransport& http);

    /// Reports Connecting before it returns. Throws an Error if the settings are unusable or it is open already.
    void open(PushSettings settings);

    /// Ends the connection and forgets the subscriptions.
    void close();

    PushStatus status() const { return _status; }

    /// A subscription that is made while there is no connection waits for one.
    void subscribe(std::shared_ptr<PushSubscription> subscription);

    /// Throws an Error if the client does not hold the subscription.
    void unsubscribe(const PushSubscription& subscription);

    /// For a receiver that could not use an item's latest values: they may hold damage, which every later update that
    /// leaves them out would bring back, so the item is subscribed afresh.
    void resubscribe(const PushSubscription& subscription);

    /// For a receiver that has asked its server to push what the item keeps. An item that waits to be subscribed afresh
    /// drops, or cannot read, whatever it is pushed until then, so the answer would be lost in the pause that refusals
    /// in a row have earned. That pause ends, and the fresh subscription comes as soon as the retry time-out allows. An
    /// item in step is left alone.
    void expectUpdates(const PushSubscription& subscription);

    /// Carries the new and the previous status.
    Signal<PushStatus, PushStatus> statusChanged;
    Signal<const PushError&> errorOccurred;

private:
    enum class Phase { Closed, FirstConnect, Live, Restoring };
    enum class Operation { Add, Delete };

    void beginAttempt();
    void requestStream(std::string_view name, Form parameters);
    void onStreamEvent(const HttpEvent& event);
    void onStreamBytes(std::string_view bytes);
    void onStreamLine(const PushLine& line);
    void onCutLine(const PushLine& line);
    void countRefusal(PushSubscription& subscription, const std::string& kind);
    void onConnected(const PushLine& line);
    void onLoop(const PushLine& line);
    void onSubscriptionLine(const PushLine& line);
    void onConfirmed(int subscriptionId, const std::shared_ptr<PushSubscription>& subscription);
    void onUpdate(const PushLine& line, std::shared_ptr<PushSubscription> subscription);
    void loseTrack(const std::shared_ptr<PushSubscription>& subscription, bool valuesMayBeWrong);
    Seconds resubscriptionDue(const PushSubscription& subscription) const;
    void scheduleResubscription();
    void resubscribeOutOfStep(Seconds due);
    int nextSubscriptionId();
    void awaitConfirmation(int subscriptionId);
    void awaitUnsubscription(int subscriptionId);
    void whenLate(int subscriptionId, bool (*stillAwaited)(const PushSubscription&),
                  std::function<void(const std::shared_ptr<PushSubscription>&)> late);
    void watchSilence();
    void onFailure();
    void giveUp();
    void dropSession();

    void requestControl(Operation operation, int subscriptionId);
    void onControlReply(Operation operation, int subscriptionId, const HttpReply& reply);
    void retryControl(Operation operation, int subscriptionId, std::string reason);
    void onRefused(Operation operation, int subscriptionId, const std::string& message);
    void completeUnsubscription(int subscriptionId);

    std::shared_ptr<PushSubscription> find(int subscriptionId) const;
    HttpCall callFor(std::string_view name, const Form& parameters) const;
    PushStatus connectedStatus() const { return _polling ? PushStatus::Polling : PushStatus::Streaming; }
    void setStatus(PushStatus status);
    void report(PushError::Kind kind, std::string detail);
    void reportDataError(const Error& error);

    Lifetime& _owner;
    HttpTransport& _http;
    PushSettings _settings;
    Phase _phase = Phase::Closed;
    PushStatus _status = PushStatus::Disconnected;
    bool _polling = false;
    std::optional<Seconds> _lastRestore;
    std::optional<Seconds> _lastResubscription;
    Handle _resubscription;

    std::string _sessionId;
    std::string _controlHost;
    unsigned _controlFailures = 0;
    Seconds _keepAlive{};
    PushLineReader _reader;
    Handle _stream;
    Handle _silence;

    std::map<int, std::shared_ptr<PushSubscription>> _subscriptions;
    int _lastSubscriptionId = 0;
    int _lastRequestId = 0;

    /// Owns the requests and timers of one attempt and of the session that it opens.
    ChildLifetime _session;

    /// Counts the dropped sessions, so that code can tell whether a receiver has ended the one it was working on.
    unsigned _generation = 0;
};

}
