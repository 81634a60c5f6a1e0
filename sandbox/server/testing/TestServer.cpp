/*
 * Records each request on arrival, then lets the newest matching fault act on it or passes it to
 * the plain server. Faults are stored actions that get the request and its responder, so they can
 * answer, break off, keep the pair for later or have it handled with a responder that discards
 * everything. They call `Server::handle` directly, which keeps a request from being recorded or
 * matched a second time. Held and delayed requests wait in two lists, which `mend` empties.
 */
#include "sandbox/server/testing/TestServer.hpp"

#include "engine/core/Loop.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace sandbox {
namespace {

constexpr const char* COMMAND_PATH = "api/1.0/game/send-command";

/// A command reads "table|game|word|arguments", and may have further lines.
std::string wordOf(const std::string& command)
{
    constexpr std::size_t WORD_FIELD = 2;
    const auto fields = engine::split(command.substr(0, command.find('\n')), "|");
    // The first line `t1|-1|Spin|5` gives `Spin`, and one with fewer than three fields gives an
    // empty text.
    return fields.size() > WORD_FIELD ? fields[WORD_FIELD] : "";
}

// Lets the server handle a request whose answer nobody is to get.
class DeafResponder final : public Responder {
public:
    bool isOpen() const override { return false; }
    void begin(int, engine::HttpHeaders) override {}
    void write(std::string) override {}
    void end() override {}
    void abort() override {}
};

class FilteredResponder final : public Responder {
public:
    FilteredResponder(ResponderPtr inner, Request request, const TestServer::AnswerFilter& filter)
        : _inner(std::move(inner))
        , _request(std::move(request))
        , _filter(filter)
    {
    }

    bool isOpen() const override { return _inner->isOpen(); }
    void begin(int statusCode, engine::HttpHeaders headers) override { _inner->begin(statusCode, std::move(headers)); }
    void write(std::string bytes) override { _inner->write(_filter ? _filter(_request, std::move(bytes)) : bytes); }
    void end() override { _inner->end(); }
    void abort() override { _inner->abort(); }

private:
    ResponderPtr _inner;
    Request _request;
    // Refers to the server's own filter, so one set later also applies to filtered answers already
    // under way, and an emptied one lets the bytes through. The server must outlive the responder.
    const TestServer::AnswerFilter& _filter;
};

}

TestServer::Fault& TestServer::Fault::times(int count)
{
    _remaining = count;
    return *this;
}

TestServer::Fault& TestServer::Fault::whenBodyHas(std::string text)
{
    _bodyPart = std::move(text);
    return *this;
}

void TestServer::handle(Request request, ResponderPtr responder, Sender sender)
{
    // Recorded before any fault acts, so requests that fail or hang count too.
    _received.push_back({request, engine::now(), sender});
    if (_answerFilter) {
        responder = std::make_shared<FilteredResponder>(std::move(responder), request, _answerFilter);
    }
    const auto fault = std::ranges::find_if(_faults, [&](const Fault& candidate) {
        // An unset count compares unequal to 0 and so does not run out. After `times(2)` the count
        // goes 2, 1, 0, and from then on an older matching fault or the server gets the request.
        return candidate._remaining != 0 && engine::contains(request.path(), candidate._path) &&
               engine::contains(request.body, candidate._bodyPart);
    });
    if (fault == _faults.end()) {
        Server::handle(std::move(request), std::move(responder));
        return;
    }
    if (fault->_remaining) {
        --*fault->_remaining;
    }
    fault->_action(request, responder);
}

std::vector<Request> TestServer::requests(std::string_view path, std::optional<Sender> sender) const
{
    std::vector<Request> matching;
    for (const Received& received : _received) {
        if (engine::contains(received.request.path(), path) && (!sender || received.sender == *sender)) {
            matching.push_back(received.request);
        }
    }
    return matching;
}

std::vector<Request> TestServer::busiestMinute(engine::Seconds since, std::optional<Sender> sender) const
{
    std::vector<Request> requests;
    std::ranges::transform(busiestMinuteOf(since, sender), std::back_inserter(requests), &Received::request);
    return requests;
}

engine::Seconds TestServer::firstRest(engine::Seconds since, engine::Seconds quiet, engine::Seconds latest,
                                      std::optional<Sender> sender) const
{
    // With `since` 0, `quiet` 5 and requests at 1, 3 and 10, the rest moves to 1 and then 3, and
    // the gap of 7 before the next request ends the search at 3. This relies on the record being
    // in order of time.
    engine::Seconds rest = since;
    for (const Received& received : _received) {
        if (received.at < rest || (sender && received.sender != *sender)) {
            continue;
        }
        if (received.at - rest >= quiet || received.at >= latest) {
            break;
        }
        rest = received.at;
    }
    return std::min(rest, latest);
}

/// Copies no request, since some carry texts of megabytes.
std::vector<const TestServer::Received*> TestServer::busiestMinuteOf(engine::Seconds since,
                                                                     std::optional<Sender> sender) const
{
    constexpr engine::Seconds MINUTE{60};
    // The pointers lead into `_received`, so they hold until the next request arrives or the
    // record is cleared.
    std::vector<const Received*> counted;
    for (const Received& received : _received) {
        if (received.at >= since && (!sender || received.sender == *sender)) {
            counted.push_back(&received);
        }
    }
    auto busiest = counted.begin();
    auto busiestEnd = busiest;
    // Both ends only move forward, as the arrival times do not decrease. Requests at 0, 30, 59 and
    // 60 give three from 0, since 60 is outside that minute. The window from 30 also has three,
    // and the strict comparison below keeps the earlier one.
    for (auto start = counted.begin(), end = start; start != counted.end(); ++start) {
        while (end != counted.end() && (*end)->at < (*start)->at + MINUTE) {
            ++end;
        }
        if (end - start > busiestEnd - busiest) {
            busiest = start;
            busiestEnd = end;
        }
    }
    return {busiest, busiestEnd};
}

std::string TestServer::kindsOf(const std::vector<Request>& requests)
{
    std::map<std::string, int> counts;
    for (const Request& request : requests) {
        ++counts[engine::contains(request.path(), COMMAND_PATH) ? wordOf(request.body) : std::string(request.path())];
    }
    std::vector<std::pair<std::string, int>> kinds(counts.begin(), counts.end());
    // The map has sorted the kinds by name, and the stable sort keeps that order among equal
    // counts.
    std::ranges::stable_sort(kinds, std::greater(), &std::pair<std::string, int>::second);
    std::vector<std::string> parts;
    std::ranges::transform(kinds, std::back_inserter(parts),
                           [](const auto& kind) { return fmt::format("{} {}", kind.second, kind.first); });
    return engine::join(parts, ", ");
}

Request TestServer::lastRequest(std::string_view path) const
{
    const auto matching = requests(path);
    if (matching.empty()) {
        throw engine::Error("The sandbox has received no request to " + std::string(path));
    }
    return matching.back();
}

std::vector<std::string> TestServer::commands() const
{
    std::vector<std::string> bodies;
    std::ranges::transform(requests(COMMAND_PATH), std::back_inserter(bodies), &Request::body);
    return bodies;
}

std::vector<std::string> TestServer::commandWords() const
{
    std::vector<std::string> words;
    std::ranges::transform(commands(), std::back_inserter(words), wordOf);
    return words;
}

TestServer::Fault& TestServer::fail(std::string path)
{
    return addFault(std::move(path), [](const Request&, const ResponderPtr& responder) { responder->abort(); });
}

TestServer::Fault& TestServer::hang(std::string path)
{
    return addFault(std::move(path), [this](const Request& request, const ResponderPtr& responder) {
        // The stored responder stays unanswered, so the client goes on waiting.
        _hanging.emplace_back(request, responder);
    });
}

TestServer::Fault& TestServer::answer(std::string path, std::string body, int statusCode)
{
    return answer(std::move(path), textReply(std::move(body), statusCode));
}

TestServer::Fault& TestServer::answer(std::string path, Reply reply)
{
    return addFault(std::move(path), [reply = std::move(reply)](const Request&, const ResponderPtr& responder) {
        responder->send(reply);
    });
}

TestServer::Fault& TestServer::delay(std::string path, engine::Seconds time)
{
    return addFault(std::move(path), [this, time](const Request& request, const ResponderPtr& responder) {
        // Kept in a list, so that `mend` can hurry what is still to come.
        const auto delayed = _delayed.insert(_delayed.end(), Delayed{engine::now() + time, request, responder, {}});
        // The timer finds its entry by a list iterator, which stays valid while other delays come
        // and go.
        delayed->timer = engine::after(lifetime(), time, [this, delayed] {
            // The entry leaves the list before its request is handled, so that a `mend` in the
            // meantime does not handle it again.
            Delayed due = std::move(*delayed);
            _delayed.erase(delayed);
            Server::handle(std::move(due.request), std::move(due.responder));
        });
    });
}

TestServer::Fault& TestServer::loseAnswer(std::string path)
{
    return addFault(std::move(path), [this](const Request& request, const ResponderPtr& responder) {
        // The request takes full effect on the server, while the client learns only of a broken
        // connection.
        Server::handle(request, std::make_shared<DeafResponder>());
        responder->abort();
    });
}

TestServer::Fault& TestServer::repeat(std::string path)
{
    return addFault(std::move(path), [this](const Request& request, const ResponderPtr& responder) {
        // A request that changes something can take effect twice, and the client sees the outcome
        // of the second time.
        Server::handle(request, std::make_shared<DeafResponder>());
        Server::handle(request, responder);
    });
}

void TestServer::release()
{
    // The list is emptied first, so a request that hangs while these are handled goes into a new
    // one and does not disturb the loop.
    for (auto& [request, responder] : std::exchange(_hanging, {})) {
        Server::handle(std::move(request), std::move(responder));
    }
}

void TestServer::mend()
{
    behave();
    release();
    // The entries are taken out and all their timers cancelled before any request is handled, as a
    // timer that still fired would erase from a list its entry has left. Requests due at 9, 4 and
    // 4 are handled as 4, 4, 9, the equal two in the order they were delayed.
    std::list<Delayed> delayed = std::exchange(_delayed, {});
    delayed.sort([](const Delayed& one, const Delayed& other) { return one.due < other.due; });
    for (Delayed& request : delayed) {
        request.timer.cancel();
    }
    for (Delayed& request : delayed) {
        Server::handle(std::move(request.request), std::move(request.responder));
    }
    muteStream(false);
}

void TestServer::pushToPlayer(const std::string& contentType, std::string_view body)
{
    pushToItems(false, contentType, body);
}

void TestServer::pushToTable(const std::string& contentType, std::string_view body)
{
    pushToItems(true, contentType, body);
}

void TestServer::dropStream()
{
    push().forEachSession([](PushSession& session) { session.abort(); });
}

void TestServer::muteStream(bool muted)
{
    push().forEachSession([muted](PushSession& session) { session.setSilent(muted); });
}

void TestServer::endStream()
{
    push().forEachSession([](PushSession& session) { session.end("END,32,Closed by the server"); });
}

Player& TestServer::player()
{
    // House players are in the same list, so the search passes over them.
    const auto found = std::ranges::find(players().all(), false, &Player::house);
    if (found == players().all().end()) {
        throw engine::Error("The sandbox has no account yet");
    }
    return *found;
}

TestServer::Fault& TestServer::addFault(std::string path, Router::StreamHandler action)
{
    // The front place makes the newest fault match first. A reference into a list survives later
    // additions, so the caller can go on to narrow the fault. Until then it has no count or body
    // text and applies without limit.
    Fault& fault = _faults.emplace_front();
    fault._path = std::move(path);
    fault._action = std::move(action);
    return fault;
}

void TestServer::swallowCommand(const std::string& word)
{
    addFault(COMMAND_PATH, [this, word](const Request& request, const ResponderPtr& responder) {
        // The body text is matched as a mere part, so swallowing `Spin` also catches `SpinAll`.
        // Comparing the whole word lets such a command through to the server, past any older
        // fault.
        wordOf(request.body) == word ? responder->send(textReply("OK")) : Server::handle(request, responder);
    }).whenBodyHas("|-1|" + word);
}

void TestServer::pushToItems(bool atTable, const std::string& contentType, std::string_view body)
{
    const auto names = push().items();
    // The set publishes once to an item whose name is listed several times.
    for (const std::string& name : std::set(names.begin(), names.end())) {
        const PushItem item = PushItem::parse(name).value();
        if (item.tableId.has_value() == atTable) {
            push().publish(item, contentType, body);
        }
    }
}

}
