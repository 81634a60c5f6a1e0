/*
 * Carries messages to clients through sessions that they open and bind over HTTP, and to which
 * they add subscriptions with control requests. A published message is offered to each live
 * session under the item's name. The subscriptions live inside the sessions, and signals tell the
 * rest of the server when one comes or goes. A session that is over counts as missing at once, but
 * stays in the map until a timer removes it and reports its subscriptions.
 */
#include "sandbox/server/push/PushServer.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr int MAX_POLL_MILLIS = 20'000;
constexpr std::size_t MAX_SUBSCRIPTIONS = 64;

/// The fields of one line of the body, followed by those of the query.
engine::Form parametersOf(const Request& request, std::string_view line)
{
    engine::Form parameters = engine::Form::decode(engine::trimmed(line));
    const engine::Form query = request.query();
    // A field may thus stand in the query once instead of in each line of the body.
    for (const auto& [name, value] : query.fields()) {
        parameters.add(name, value);
    }
    return parameters;
}

int numberOf(const engine::Form& parameters, std::string_view name, int highest = std::numeric_limits<int>::max())
{
    // Keeps what the client asks for within bounds: an idle time of 60'000 is cut to 20'000, and a
    // negative number becomes 0.
    return engine::clampToInt(engine::textToNumber(parameters.get(name).value_or("")), 0, highest);
}

PushSession::Binding bindingOf(const engine::Form& parameters)
{
    return {.polling = parameters.get("LS_polling") == "true",
            .idle = engine::Milliseconds(numberOf(parameters, "LS_idle_millis", MAX_POLL_MILLIS)),
            .pollingMillis = numberOf(parameters, "LS_polling_millis", MAX_POLL_MILLIS)};
}

bool isKnownField(const std::string& field)
{
    return field == "contentType" || field == "body";
}

}

std::optional<PushItem> PushItem::parse(std::string_view name)
{
    // PLAYER.1001 is the player's own item, and PLAYERTABLE.1001.7 is table 7 as that player sees
    // it. The number of parts must fit exactly, so an id cannot contain a dot.
    const auto parts = engine::split(name, ".");
    if (parts.size() == 2 && parts[0] == "PLAYER") {
        return PushItem{parts[1]};
    }
    if (parts.size() == 3 && parts[0] == "PLAYERTABLE") {
        return PushItem{parts[1], parts[2]};
    }
    return std::nullopt;
}

std::string PushItem::name() const
{
    // Must stay the reverse of parse, because subscriptions keep only this text and it is parsed
    // again when they end.
    return tableId ? fmt::format("PLAYERTABLE.{}.{}", playerId, *tableId) : "PLAYER." + playerId;
}

PushServer::PushServer(Router& router)
{
    // Creating and binding hand the responder on to the session, which needs it after the handler
    // returns. A control request is answered in full at once, so it is an ordinary route.
    router.addStream("POST lightstreamer/create_session.txt", std::bind_front(&PushServer::createSession, this));
    router.addStream("POST lightstreamer/bind_session.txt", std::bind_front(&PushServer::bindSession, this));
    router.add("POST lightstreamer/control.txt", std::bind_front(&PushServer::control, this));
    engine::every(lifetime(), 1s, [this] { removeEndedSessions(); });
}

void PushServer::publish(const PushItem& item, const std::string& contentType, std::string_view body)
{
    const std::string name = item.name();
    forEachSession([&](PushSession& session) { session.publish(name, contentType, body); });
}

void PushServer::toPlayer(const std::string& playerId, const std::string& contentType, const engine::Json& body)
{
    publish({playerId}, contentType, body.dump());
}

bool PushServer::isSubscribed(const PushItem& item) const
{
    // A session that is over no longer counts, even before the timer has reported its
    // subscriptions as gone.
    return std::ranges::count(items(), item.name()) > 0;
}

// An item appears once for each subscription to it, so the list may hold duplicates.
std::vector<std::string> PushServer::items() const
{
    std::vector<std::string> names;
    for (const auto& [id, session] : _sessions) {
        for (const auto& [number, subscription] : session.subscriptions()) {
            if (!session.isOver()) {
                names.push_back(subscription.item);
            }
        }
    }
    return names;
}

std::size_t PushServer::sessionCount() const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(_sessions, [](const auto& entry) { return !entry.second.isOver(); }));
}

void PushServer::forEachSession(const std::function<void(PushSession&)>& action)
{
    for (auto& [id, session] : _sessions) {
        if (!session.isOver()) {
            action(session);
        }
    }
}

void PushServer::createSession(const Request& request, const ResponderPtr& responder)
{
    const engine::Form parameters = parametersOf(request, request.body);
    if (parameters.get("LS_adapter_set") != ADAPTER_SET) {
        responder->send(textReply("CONERR,2,Requested Adapter Set not available\r\n"));
        return;
    }
    const std::string id = fmt::format("S{}", ++_lastSessionNumber);
    // The session is built in its place in the map and bound there. The id serves as both the key
    // and the constructor's argument.
    _sessions.try_emplace(id, id).first->second.bind(responder, bindingOf(parameters));
}

void PushServer::bindSession(const Request& request, const ResponderPtr& responder)
{
    const engine::Form parameters = parametersOf(request, request.body);
    // Null stands for an unknown session and for one that is over, and the client gets the same
    // answer for both.
    if (PushSession* session = find(parameters)) {
        session->bind(responder, bindingOf(parameters));
    } else {
        responder->send(textReply("CONERR,20,Session not found\r\n"));
    }
}

Reply PushServer::control(const Request& request)
{
    std::string answer;
    // Each line is a request of its own and gets its own line in the answer, in the same order. A
    // refused line does not stop those after it.
    for (const std::string& line : engine::split(engine::trimmed(request.body), "\n")) {
        const engine::Form parameters = parametersOf(request, line);
        // Decoding may have brought out commas or line breaks, so the id is encoded again before
        // it goes into an answer made of such separators.
        const std::string requestId = engine::percentEncode(parameters.get("LS_reqId").value_or(""));
        if (requestId.empty()) {
            answer += "ERROR,67,The request has no id\r\n";
        } else if (const std::string refusal = runControl(parameters); !refusal.empty()) {
            answer += fmt::format("REQERR,{},{}\r\n", requestId, refusal);
        } else {
            answer += fmt::format("REQOK,{}\r\n", requestId);
        }
    }
    return textReply(answer);
}

/// Like the two functions after it, gives the code and text of a refusal, or the empty text.
std::string PushServer::runControl(const engine::Form& parameters)
{
    PushSession* session = find(parameters);
    if (!session) {
        return "20,Session not found";
    }
    const engine::OptionalText operation = parameters.get("LS_op");
    if (operation == "add") {
        return addSubscription(*session, parameters);
    }
    if (operation == "delete") {
        return deleteSubscription(*session, parameters);
    }
    if (operation == "destroy") {
        // The subscriptions are not reported here. That is left to removeEndedSessions, as for a
        // session that ends in another way.
        session->end("END,31,Destroyed by the client");
        return "";
    }
    return "65,Unknown operation";
}

std::string PushServer::addSubscription(PushSession& session, const engine::Form& parameters)
{
    const int number = numberOf(parameters, "LS_subId");
    const auto item = PushItem::parse(parameters.get("LS_group").value_or(""));
    const auto fields = engine::split(parameters.get("LS_schema").value_or(""), " ");
    auto& subscriptions = session.subscriptions();
    // All checks come before the first change, so a refusal leaves the session as it was. The
    // number 0 is not accepted, and neither is one already in use.
    if (number == 0 || subscriptions.contains(number) || subscriptions.size() >= MAX_SUBSCRIPTIONS) {
        return "19,Unusable subscription id";
    }
    if (parameters.get("LS_data_adapter") != "TABLE") {
        return "17,Data Adapter not found";
    }
    if (!item) {
        return "21,Unknown item";
    }
    if (!std::ranges::all_of(fields, isKnownField)) {
        return "23,Unknown field";
    }
    if (parameters.get("LS_mode") != "RAW") {
        return "24,Mode not allowed";
    }
    subscriptions[number] = {item->name(), fields};
    // The confirmation must go out before the signal, because listeners push at once: Players
    // answers with the balance and the level, which belong to a subscription the client should
    // know by then. For number 3 with two fields the line is SUBOK,3,1,2.
    session.send(fmt::format("SUBOK,{},1,{}", number, fields.size()));
    subscribed.emit(*item);
    return "";
}

std::string PushServer::deleteSubscription(PushSession& session, const engine::Form& parameters)
{
    // Extracting takes the entry out of the map but keeps it readable. Listeners that ask
    // isSubscribed thus find it gone, while its number and item can still be reported.
    const auto removed = session.subscriptions().extract(numberOf(parameters, "LS_subId"));
    if (!removed) {
        return "19,Subscription not found";
    }
    session.send(fmt::format("UNSUB,{}", removed.key()));
    // The stored name was made from a parsed item, so parsing it again gives a value.
    unsubscribed.emit(PushItem::parse(removed.mapped().item).value());
    return "";
}

PushSession* PushServer::find(const engine::Form& parameters)
{
    const auto found = _sessions.find(parameters.get("LS_session").value_or(""));
    return found == _sessions.end() || found->second.isOver() ? nullptr : &found->second;
}

void PushServer::removeEndedSessions()
{
    // The names are gathered first and reported after the erasing. Listeners ask about the
    // sessions, as Players does through isOnline, and must neither meet a map in the middle of a
    // change nor find the ended sessions in it.
    std::vector<std::string> left;
    std::erase_if(_sessions, [&](const auto& entry) {
        if (!entry.second.isOver()) {
            return false;
        }
        for (const auto& [number, subscription] : entry.second.subscriptions()) {
            left.push_back(subscription.item);
        }
        return true;
    });
    for (const std::string& name : left) {
        const PushItem item = PushItem::parse(name).value();
        unsubscribed.emit(item);
        // This second signal sets the end of a whole session apart from a single subscription that
        // the client deleted, for which only unsubscribed is emitted.
        abandoned.emit(item);
    }
}

}
