#include "engine/net/push/PushClient.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "engine/net/Form.hpp"
#include "engine/net/HttpTransport.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

/// The protocol's public identifier for clients that are not the server maker's own.
constexpr const char* CUSTOM_CLIENT_ID = "mgQkwtwdysogQz2BJ4Ji kOj2Bg";
constexpr int POLL_IDLE_MILLIS = 15'000;
constexpr int UNKNOWN_SESSION = 20;
constexpr int HTTP_OK = 200;

/// The answer to an add whose subscription id the session holds already.
constexpr int SUBSCRIPTION_ID_IN_USE = 19;

/// Subscription numbers leave a remainder of one when divided by eleven, so that a wrong digit, or two digits
/// swapped, never turn the number of one item into that of another.
constexpr int SUBSCRIPTION_NUMBER_STEP = 11;

/// Enough for any pause to reach its limit.
constexpr unsigned MAX_PAUSE_DOUBLINGS = 16;

/// Control requests of a session that fail this many times in a row, with no answer read in between, show that the
/// session cannot be used, such as when its confirmation named a place for them that does not answer.
constexpr unsigned MAX_CONTROL_FAILURES = 3;

/// A number that the client takes from a kind of line, with the values that make sense for it.
struct LineNumber {
    std::string_view tag;
    std::size_t position;
    Range range;
};

/// A server announces a keep-alive of some seconds. The client waits that long, and a little more, before it takes
/// silence for a stall or a confirmation for lost, so a span of hours would leave a stream that died quietly unnoticed
/// for as long. A server asks for a rebind at once, as the client asks it to, and never later than the longest poll
/// that the client waits for. A loss is of one update at least, and a server that lost more than a million on one item
/// would have ended the session.
constexpr LineNumber LINE_NUMBERS[]{
    {.tag = "CONOK", .position = 3, .range = {.field = "keep-alive", .lowest = 1, .highest = 120'000, .whole = true}},
    {.tag = "LOOP",
     .position = 1,
     .range = {.field = "rebind delay", .lowest = 0, .highest = POLL_IDLE_MILLIS, .whole = true}},
    {.tag = "OV", .position = 3, .range = {.field = "lost updates", .lowest = 1, .highest = 1'000'000, .whole = true}},
};

/// The first number of a well-formed line that lies outside its range, as damage that names the field.
std::optional<OutOfRange> senselessNumber(const PushLine& line)
{
    for (const LineNumber& number : LINE_NUMBERS) {
        if (line.tag() == number.tag) {
            const double value = textToNumber(line.field(number.position));
            if (!number.range.holds(value)) {
                return OutOfRange(std::string(number.range.field), value);
            }
        }
    }
    return std::nullopt;
}

std::string messageAt(const PushLine& line, std::size_t position)
{
    return percentDecode(line.rest(position));
}

}

PushClient::PushClient(Lifetime& owner, HttpTransport& http)
    : _owner(owner)
    , _http(http)
    , _session(owner)
{
}

void PushClient::open(PushSettings settings)
{
    settings.checkProtocol();
    if (settings.server.empty()) {
        throw Error("No push server is named");
    }
    if (_phase != Phase::Closed) {
        throw Error("The push connection is open already");
    }
    _settings = std::move(settings);
    _phase = Phase::FirstConnect;
    beginAttempt();
}

void PushClient::close()
{
    if (_session.alive() && !_sessionId.empty()) {
        // This request belongs to the owner because the client is usually gone before it is answered.
        _http.send(_owner, callFor("control", {{"LS_session", _sessionId},
                                               {"LS_reqId", std::to_string(++_lastRequestId)},
                                               {"LS_op", "destroy"}}));
    }
    giveUp();
}

void PushClient::subscribe(std::shared_ptr<PushSubscription> subscription)
{
    const int id = nextSubscriptionId();
    _subscriptions.emplace(id, std::move(subscription));
    requestControl(Operation::Add, id);
}

void PushClient::unsubscribe(const PushSubscription& subscription)
{
    const auto found =
        std::ranges::find_if(_subscriptions, [&](const auto& entry) { return entry.second.get() == &subscription; });
    if (found == _subscriptions.end()) {
        throw Error("The item is not subscribed");
    }
    // Requests can overtake each other, so an unconfirmed subscription is deleted only when its confirmation comes.
    if (!std::exchange(found->second->_leaving, true) && subscription._confirmed) {
        requestControl(Operation::Delete, found->first);
    }
}

void PushClient::resubscribe(const PushSubscription& subscription)
{
    const auto found =
        std::ranges::find_if(_subscriptions, [&](const auto& entry) { return entry.second.get() == &subscription; });
    if (found == _subscriptions.end()) {
        return;
    }
    // What the update brought may be damage, and an update that leaves such a value out cannot be read until the
    // fresh subscription brings it again.
    PushSubscription& held = *found->second;
    countRefusal(held, held._kind);
    held._refusedNow = true;
    held._lossSinceConfirmation = true;
    for (std::size_t position = 0; position < held._brought.size(); ++position) {
        if (held._brought[position]) {
            held._unknown[position] = true;
            held._values[position] = std::nullopt;
        }
    }
    loseTrack(found->second, false);
}

void PushClient::expectUpdates(const PushSubscription& subscription)
{
    const auto found =
        std::ranges::find_if(_subscriptions, [&](const auto& entry) { return entry.second.get() == &subscription; });
    if (found == _subscriptions.end() || !found->second->_outOfStep || found->second->_leaving) {
        return;
    }
    found->second->_awaited = true;
    scheduleResubscription();
}

void PushClient::beginAttempt()
{
    // Whoever counts the attempts hears of this one before it is sent, and may close the client instead.
    const auto self = shared_from_this();
    const unsigned generation = _generation;
    setStatus(PushStatus::Connecting);
    if (generation != _generation || _phase == Phase::Closed) {
        return;
    }
    Form parameters{{"LS_adapter_set", _settings.adapterSet}, {"LS_cid", CUSTOM_CLIENT_ID}};
    requestStream("create_session", std::move(parameters));
}

void PushClient::requestStream(std::string_view name, Form parameters)
{
    if (_polling) {
        parameters.add("LS_polling", "true")
            .add("LS_polling_millis", "0")
            .add("LS_idle_millis", std::to_string(_sessionId.empty() ? 0 : POLL_IDLE_MILLIS));
    }
    _reader = {};
    _stream = _http.open(_session, callFor(name, parameters), [this](const HttpEvent& event) { onStreamEvent(event); });
    watchSilence();
}

void PushClient::onStreamEvent(const HttpEvent& event)
{
    const auto self = shared_from_this();
    if (const auto* chunk = std::get_if<HttpChunk>(&event)) {
        onStreamBytes(chunk->bytes);
        return;
    }
    // An answer that ends as it should says LOOP or END first, and nothing more is heard of it after that.
    const auto* head = std::get_if<HttpHead>(&event);
    if (!head || head->status != HTTP_OK) {
        onFailure();
    }
}

void PushClient::onStreamBytes(std::string_view bytes)
{
    const unsigned generation = _generation;
    if (_phase == Phase::Live) {
        watchSilence();
        setStatus(connectedStatus());
    }
    for (const PushLine& line : _reader.read(bytes)) {
        if (generation != _generation || !_stream.active()) {
            return;
        }
        const auto fault = line.fault();
        const auto senseless = fault ? std::nullopt : senselessNumber(line);
        if (line.cut()) {
            onCutLine(line);
        } else if (fault || senseless) {
            // Any item may have lost an update in the line, and a number that makes no sense is damage as well.
            loseTrack(nullptr, true);
            if (senseless) {
                reportDataError(*senseless);
            } else {
                reportDataError(Error(std::string(*fault)));
            }
        } else {
            onStreamLine(line);
        }
    }
}

/// A server that sends a line too long to keep sends it again to a fresh subscription, so the line is a refusal of
/// its kind on its item, and the pause before the item is subscribed afresh grows with it. Its beginning names both.
void PushClient::onCutLine(const PushLine& line)
{
    const auto subscription = line.tag() == "U" ? find(line.number(1)) : nullptr;
    const std::string_view values = line.rest(3);
    const std::string kind(values.substr(0, values.find('|')));
    // The beginning goes with the report, so that a warning tells what was lost, such as a line of chat.
    const auto self = shared_from_this();
    const Error error("A line of the stream is too long");
    errorOccurred.emit({PushError::Kind::Data, fmt::format("{}, and was lost: {}", error.message(), line.rest(0)),
                        std::make_shared<const Error>(error)});
    if (!subscription || subscription->_retired || _phase != Phase::Live) {
        loseTrack(nullptr, true);
        return;
    }
    countRefusal(*subscription,
                 subscription->_kindField == 0 && !kind.empty() ? percentDecode(kind) : subscription->_kind);
    subscription->_lossSinceConfirmation = true;
    loseTrack(subscription, true);
}

/// A burst of refusals before the fresh subscription comes is one refusal: what counts is whether the fresh
/// subscription's content is still refused.
void PushClient::countRefusal(PushSubscription& subscription, const std::string& kind)
{
    subscription.forgetLapsedRefusals();
    PushSubscription::Refusals& refusals = subscription._refusals[kind];
    if (!std::exchange(refusals.sinceConfirmation, true)) {
        ++refusals.inARow;
    }
}

void PushClient::onStreamLine(const PushLine& line)
{
    const unsigned generation = _generation;
    const std::string_view tag = line.tag();
    if (tag == "CONOK") {
        onConnected(line);
    } else if (tag == "LOOP") {
        onLoop(line);
    } else if (tag == "CONERR" || tag == "ERROR") {
        report(PushError::Kind::Server, messageAt(line, 2));
        if (generation == _generation) {
            onFailure();
        }
    } else if (tag == "END") {
        report(PushError::Kind::ConnectionDrop, std::string(line.field(1)));
        if (generation == _generation) {
            _phase == Phase::Live ? giveUp() : onFailure();
        }
    } else {
        onSubscriptionLine(line);
    }
}

void PushClient::onConnected(const PushLine& line)
{
    if (line.field(1).empty()) {
        onFailure();
        return;
    }
    _sessionId = line.field(1);
    _keepAlive = Milliseconds(_polling ? POLL_IDLE_MILLIS : line.number(3));
    _controlHost = line.field(4) == "*" ? "" : percentDecode(line.field(4));
    const bool isNewSession = std::exchange(_phase, Phase::Live) != Phase::Live;
    watchSilence();
    if (!isNewSession) {
        return;
    }

    const unsigned generation = _generation;
    std::vector<int> leaving;
    for (const auto& [id, subscription] : _subscriptions) {
        subscription->_leaving ? leaving.push_back(id) : requestControl(Operation::Add, id);
    }
    for (const int id : leaving) {
        completeUnsubscription(id);
    }
    if (generation == _generation) {
        setStatus(connectedStatus());
    }
}

void PushClient::onLoop(const PushLine& line)
{
    if (_sessionId.empty()) {
        onFailure();
        return;
    }
    _stream.cancel();
    _silence.cancel();
    after(_session, Milliseconds(line.number(1)), [this] {
        requestStream("bind_session", {{"LS_session", _sessionId}});
    });
}

void PushClient::onSubscriptionLine(const PushLine& line)
{
    const std::string_view tag = line.tag();
    const bool namesSubscription = tag == "U" || tag == "SUBOK" || tag == "UNSUB" || tag == "EOS" || tag == "OV";
    if (!namesSubscription) {
        return;
    }
    const int id = line.number(1);
    const auto subscription = find(id);
    if (!subscription) {
        // The server names only the numbers that it was given, so the line is damaged, and whichever item it was
        // for may have lost an update.
        loseTrack(nullptr, true);
        reportDataError(Error("A line names a subscription that the client does not hold"));
        return;
    }
    // Every subscription is of one item with the fields that it names.
    const bool namesItem = tag == "U" || tag == "EOS" || tag == "OV";
    if ((namesItem && line.field(2) != "1") ||
        (tag == "SUBOK" && (line.field(2) != "1" || line.field(3) != std::to_string(subscription->_fields.size())))) {
        loseTrack(nullptr, true);
        reportDataError(Error("A line names an item or fields that the subscription does not have"));
        return;
    }
    if (tag == "U") {
        if (!subscription->_confirmed) {
            // The server sends updates only after the confirmation, so that was lost on the way.
            const unsigned generation = _generation;
            onConfirmed(id, subscription);
            if (generation != _generation || find(id) != subscription) {
                return;
            }
        }
        onUpdate(line, subscription);
    } else if (tag == "SUBOK") {
        onConfirmed(id, subscription);
    } else if (tag == "UNSUB") {
        completeUnsubscription(id);
    } else if (tag == "EOS") {
        subscription->snapshotEnded.emit();
    } else if (tag == "OV") {
        subscription->updatesLost.emit(line.number(3));
    }
}

void PushClient::onUpdate(const PushLine& line, std::shared_ptr<PushSubscription> subscription)
{
    if (subscription->_retired) {
        // Until its fresh number is confirmed, the old one still brings the item's updates.
        subscription = subscription->_successor.lock();
        if (!subscription || subscription->_confirmed) {
            return;
        }
    }
    if (subscription->_dropsAfterALoss && subscription->_lossSinceConfirmation) {
        // The receiver asks for what came after the loss once the fresh subscription is confirmed.
        subscription->_dropped = true;
        return;
    }
    std::vector<bool> given;
    auto values = applyPushValues(line.rest(3), subscription->_values, &given);
    if (!values) {
        countRefusal(*subscription, subscription->_kind);
        loseTrack(subscription, true);
        reportDataError(Error("An update has the wrong number of fields"));
        return;
    }
    for (std::size_t position = 0; position < given.size(); ++position) {
        if (!given[position] && subscription->_unknown[position]) {
            // The fresh subscription brings the value again, and what was missed is then asked for.
            return;
        }
    }
    for (std::size_t position = 0; position < given.size(); ++position) {
        subscription->_unknown[position] = subscription->_unknown[position] && !given[position];
    }
    subscription->_values = std::move(*values);
    subscription->_brought = std::move(given);
    if (subscription->_kindField) {
        subscription->_kind = subscription->_values[*subscription->_kindField].value_or("");
    }
    // Only this update's own refusal tells, since the count grows once a subscription whatever the burst. A good update
    // ends the refusals of its own kind alone.
    subscription->_refusedNow = false;
    const std::string kind = subscription->_kind;
    subscription->updated.emit(*subscription);
    if (!subscription->_refusedNow) {
        subscription->_refusals.erase(kind);
    }
}

void PushClient::onConfirmed(int subscriptionId, const std::shared_ptr<PushSubscription>& subscription)
{
    subscription->_confirmed = true;
    if (subscription->_leaving) {
        requestControl(Operation::Delete, subscriptionId);
        return;
    }
    // The first update of a fresh subscription sets every value.
    subscription->_unknown.assign(subscription->_unknown.size(), false);
    subscription->forgetLapsedRefusals();
    for (auto& [kind, refusals] : subscription->_refusals) {
        refusals.sinceConfirmation = false;
    }
    subscription->_confirmedAt = now();
    subscription->_lossSinceConfirmation = false;
    const bool again = std::exchange(subscription->_wasConfirmed, true);
    const unsigned generation = _generation;
    subscription->confirmed.emit();
    if (again && generation == _generation && find(subscriptionId) == subscription) {
        subscription->resubscribed.emit();
    }
    subscription->_dropped = false;
}

/// Without a subscription, every item that the client holds is concerned. Values that may be wrong are unknown: an
/// update that leaves one of them out cannot be read.
void PushClient::loseTrack(const std::shared_ptr<PushSubscription>& subscription, bool valuesMayBeWrong)
{
    if (_phase == Phase::Live) {
        for (const auto& [id, held] : _subscriptions) {
            if ((subscription && held != subscription) || held->_leaving) {
                continue;
            }
            // An item whose fresh subscription is on its way gets its values afresh in any case.
            held->_outOfStep = held->_outOfStep || held->_confirmed || !held->_wasConfirmed;
            held->_lossSinceConfirmation = true;
            if (valuesMayBeWrong) {
                held->_unknown.assign(held->_unknown.size(), true);
                std::ranges::fill(held->_values, std::nullopt);
            }
        }
        scheduleResubscription();
    }
}

/// Damage is mended at once, and when it goes on no more than once in each retry time-out. Content that the receiver
/// cannot read although the wire brought it whole would come back with every fresh subscription, so after each such
/// refusal in a row the item waits twice as long, up to a limit.
Seconds PushClient::resubscriptionDue(const PushSubscription& subscription) const
{
    Seconds due = _lastResubscription ? *_lastResubscription + _settings.retryTimeout : Seconds();
    const unsigned refusals = subscription.refusalsInARow();
    if (refusals > 1 && subscription._lastFresh && !subscription._awaited) {
        const unsigned doublings = std::min(refusals - 1, MAX_PAUSE_DOUBLINGS);
        const Seconds pause = std::min(_settings.retryTimeout * (1U << doublings), MAX_RESUBSCRIPTION_PAUSE);
        due = std::max(due, *subscription._lastFresh + pause);
    }
    return due;
}

void PushClient::scheduleResubscription()
{
    std::optional<Seconds> due;
    for (const auto& [id, subscription] : _subscriptions) {
        if (subscription->_outOfStep && !subscription->_leaving) {
            due = std::min(due.value_or(Seconds::max()), resubscriptionDue(*subscription));
        }
    }
    _resubscription.cancel();
    if (due) {
        _resubscription =
            after(_session, std::max(*due - now(), Seconds()), [this, due = *due] { resubscribeOutOfStep(due); });
    }
}

void PushClient::resubscribeOutOfStep(Seconds due)
{
    std::vector<std::pair<int, std::shared_ptr<PushSubscription>>> outOfStep;
    for (const auto& [id, subscription] : _subscriptions) {
        if (subscription->_outOfStep && !subscription->_leaving && resubscriptionDue(*subscription) <= due) {
            outOfStep.emplace_back(id, subscription);
        }
    }
    _lastResubscription = now();
    for (const auto& [id, subscription] : outOfStep) {
        // The old number is given up like any other item, and a fresh one starts the values over on both sides.
        auto retired =
            std::make_shared<PushSubscription>(subscription->_item, subscription->_fields, subscription->_dataAdapter);
        retired->_retired = true;
        retired->_leaving = true;
        retired->_confirmed = std::exchange(subscription->_confirmed, false);
        retired->_successor = subscription;
        subscription->_outOfStep = false;
        subscription->_awaited = false;
        subscription->_lastFresh = now();
        _subscriptions[id] = retired;
        if (retired->_confirmed) {
            requestControl(Operation::Delete, id);
        }
        const int fresh = nextSubscriptionId();
        _subscriptions.emplace(fresh, subscription);
        requestControl(Operation::Add, fresh);
    }
    scheduleResubscription();
}

int PushClient::nextSubscriptionId()
{
    _lastSubscriptionId += SUBSCRIPTION_NUMBER_STEP;
    return _lastSubscriptionId + 1;
}

/// A subscription that the server has taken is confirmed on the stream. Should that line be lost, a quiet item would
/// wait for ever; so when the confirmation is late it is given up and subscribed afresh, as after any damage. A stream
/// that brings nothing for as long is found stalled in any case.
void PushClient::awaitConfirmation(int subscriptionId)
{
    whenLate(
        subscriptionId, [](const PushSubscription& held) { return !held._confirmed; },
        [this, subscriptionId](const std::shared_ptr<PushSubscription>& held) {
            reportDataError(Error("The confirmation of a subscription has not come"));
            // The server holds the subscription, so it is ended as if it had been confirmed.
            held->_confirmed = true;
            if (held->_leaving) {
                requestControl(Operation::Delete, subscriptionId);
            } else {
                loseTrack(held, true);
            }
        });
}

/// The server has ended a subscription that it took back. Should the line that says so be lost, whoever waits for the
/// end would wait for ever, so a late one is taken as given.
void PushClient::awaitUnsubscription(int subscriptionId)
{
    whenLate(
        subscriptionId, [](const PushSubscription&) { return true; },
        [this, subscriptionId](const auto&) {
            reportDataError(Error("The end of a subscription has not been confirmed"));
            completeUnsubscription(subscriptionId);
        });
}

void PushClient::whenLate(int subscriptionId, bool (*stillAwaited)(const PushSubscription&),
                          std::function<void(const std::shared_ptr<PushSubscription>&)> late)
{
    const auto subscription = find(subscriptionId);
    if (!subscription || !stillAwaited(*subscription)) {
        return;
    }
    after(_session, _keepAlive + STALL_GRACE,
          [this, subscriptionId, stillAwaited, late = std::move(late), awaited = std::weak_ptr(subscription)] {
              const auto held = find(subscriptionId);
              if (held && held == awaited.lock() && stillAwaited(*held)) {
                  late(held);
              }
          });
}

void PushClient::watchSilence()
{
    _silence.cancel();
    if (_phase != Phase::Live) {
        _silence = after(_session, ANSWER_TIMEOUT, [this] {
            _polling = !_polling;
            onFailure();
        });
        return;
    }
    _silence = after(_session, _keepAlive + STALL_GRACE, [this] {
        _silence = after(_session, STALL_TIMEOUT, [this] { onFailure(); });
        setStatus(PushStatus::Stalled);
    });
}

void PushClient::onFailure()
{
    if (_phase == Phase::Restoring) {
        giveUp();
        return;
    }
    dropSession();
    if (_phase == Phase::FirstConnect) {
        after(_session, _settings.retryTimeout, [this] { beginAttempt(); });
        setStatus(PushStatus::Disconnected);
        return;
    }

    // A server that drops every session at once is not asked again on every frame.
    const Seconds pause = _lastRestore ? std::max(*_lastRestore + _settings.retryTimeout - now(), Seconds()) : 0s;
    _lastRestore = now() + pause;
    _phase = Phase::Restoring;
    after(_session, pause, [this] { beginAttempt(); });
    setStatus(PushStatus::Connecting);
}

void PushClient::giveUp()
{
    dropSession();
    _phase = Phase::Closed;
    _subscriptions.clear();
    setStatus(PushStatus::Disconnected);
}

void PushClient::dropSession()
{
    ++_generation;
    _session.cancelAll();
    _sessionId.clear();
    _controlHost.clear();
    _controlFailures = 0;
    for (const auto& [id, subscription] : _subscriptions) {
        // The next session subscribes every item afresh.
        subscription->_confirmed = false;
        subscription->_outOfStep = false;
        subscription->_awaited = false;
        subscription->_unknown.assign(subscription->_unknown.size(), false);
        std::ranges::fill(subscription->_values, std::nullopt);
        // Refusals on a connection that has gone say nothing of what the next one brings.
        subscription->_refusals.clear();
    }
}

void PushClient::requestControl(Operation operation, int subscriptionId)
{
    const auto subscription = find(subscriptionId);
    if (_sessionId.empty() || !subscription || (operation == Operation::Add && subscription->_confirmed)) {
        return;
    }
    Form parameters{{"LS_session", _sessionId},
                    {"LS_reqId", std::to_string(++_lastRequestId)},
                    {"LS_op", operation == Operation::Add ? "add" : "delete"},
                    {"LS_subId", std::to_string(subscriptionId)}};
    if (operation == Operation::Add) {
        parameters.add("LS_mode", "RAW")
            .add("LS_group", subscription->_item)
            .add("LS_schema", join(subscription->_fields, " "))
            .add("LS_data_adapter", subscription->_dataAdapter);
    }
    _http.send(_session, callFor("control", parameters))
        .then(
            _session, [=, this](const HttpReply& reply) { onControlReply(operation, subscriptionId, reply); },
            [=, this](const ErrorPtr& error) { retryControl(operation, subscriptionId, error->message()); });
}

namespace {

/// The one line of a control answer, if it is whole and of a form that answers a request.
std::optional<PushLine> answerLine(const std::string& body)
{
    if (!body.ends_with("\r\n") || body.find_first_of("\r\n") != body.size() - 2) {
        return std::nullopt;
    }
    PushLine line(body.substr(0, body.size() - 2));
    const std::string_view tag = line.tag();
    if (line.fault() || (tag != "REQOK" && tag != "REQERR" && tag != "ERROR")) {
        return std::nullopt;
    }
    return line;
}

}

void PushClient::onControlReply(Operation operation, int subscriptionId, const HttpReply& reply)
{
    const auto answer = answerLine(reply.body);
    if (answer && reply.status == HTTP_OK) {
        _controlFailures = 0;
    }
    if (reply.status != HTTP_OK) {
        retryControl(operation, subscriptionId, fmt::format("HTTP status {}", reply.status));
    } else if (!answer) {
        // Damage may make anything of an answer, even a refusal, so one that cannot be read is taken as lost.
        retryControl(operation, subscriptionId, "The answer to a control request is unreadable");
    } else if (const PushLine& line = *answer; line.tag() == "REQERR") {
        const int code = line.number(2);
        if (code == UNKNOWN_SESSION) {
            onFailure();
        } else if (operation != Operation::Add || code != SUBSCRIPTION_ID_IN_USE) {
            onRefused(operation, subscriptionId, messageAt(line, 3));
        } else {
            // The add has arrived twice, and the stream brings the first one's confirmation, even after this.
            awaitConfirmation(subscriptionId);
        }
    } else if (line.tag() == "ERROR") {
        onRefused(operation, subscriptionId, messageAt(line, 2));
    } else if (operation == Operation::Add) {
        awaitConfirmation(subscriptionId);
    } else {
        awaitUnsubscription(subscriptionId);
    }
}

void PushClient::retryControl(Operation operation, int subscriptionId, std::string reason)
{
    // A receiver of the report may let go of the client or close it.
    const auto self = shared_from_this();
    const unsigned generation = _generation;
    report(PushError::Kind::ControlConnection, std::move(reason));
    if (generation != _generation) {
        return;
    }
    // Asking the same place again and again would leave every item unsubscribed for as long as the stream lives.
    if (++_controlFailures >= MAX_CONTROL_FAILURES) {
        onFailure();
        return;
    }
    after(_session, _settings.retryTimeout, [=, this] { requestControl(operation, subscriptionId); });
}

void PushClient::onRefused(Operation operation, int subscriptionId, const std::string& message)
{
    const auto subscription = find(subscriptionId);
    // A repeated request is refused when the first one did arrive.
    if (!subscription || (operation == Operation::Add && subscription->_confirmed)) {
        return;
    }
    _subscriptions.erase(subscriptionId);
    subscription->refused.emit(message);
}

void PushClient::completeUnsubscription(int subscriptionId)
{
    if (const auto subscription = find(subscriptionId)) {
        _subscriptions.erase(subscriptionId);
        subscription->unsubscribed.emit();
    }
}

std::shared_ptr<PushSubscription> PushClient::find(int subscriptionId) const
{
    const auto found = _subscriptions.find(subscriptionId);
    return found == _subscriptions.end() ? nullptr : found->second;
}

HttpCall PushClient::callFor(std::string_view name, const Form& parameters) const
{
    const std::string& host = _controlHost.empty() ? _settings.server : _controlHost;
    const bool namesPort = !_controlHost.empty() && contains(_controlHost, ":");
    const std::string address = namesPort ? host : fmt::format("{}:{}", host, _settings.port);
    return {.method = "POST",
            .url =
                fmt::format("{}://{}/lightstreamer/{}.txt?LS_protocol=TLCP-2.5.0", _settings.protocol, address, name),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = parameters.encode()};
}

void PushClient::setStatus(PushStatus status)
{
    if (status != _status) {
        const auto self = shared_from_this();
        statusChanged.emit(status, std::exchange(_status, status));
    }
}

void PushClient::report(PushError::Kind kind, std::string detail)
{
    const auto self = shared_from_this();
    errorOccurred.emit({kind, std::move(detail)});
}

void PushClient::reportDataError(const Error& error)
{
    const auto self = shared_from_this();
    errorOccurred.emit({PushError::Kind::Data, error.message(), std::make_shared<const Error>(error)});
}

}
