#pragma once

#include "engine/core/Lifetime.hpp"
#include "sandbox/server/Server.hpp"

#include <list>

namespace sandbox {

/// The sandbox with the controls that tests need: it records what it receives and misbehaves on demand.
///
/// A `path` is any part of a request's path, such as "table/locate"; the empty text matches every request.
class TestServer final : public Server {
public:
    /// One way to misbehave. It applies to every matching request until it is used up or `behave` is called; of several
    /// that match, the newest applies.
    class Fault {
    public:
        Fault& times(int count);
        Fault& once() { return times(1); }

        /// Narrows the fault to the requests whose body contains this text.
        Fault& whenBodyHas(std::string text);

    private:
        friend class TestServer;

        std::string _path;
        std::string _bodyPart;
        std::optional<int> _remaining;
        Router::StreamHandler _action;
    };

    /// Who sent a request: the player, whose touch or key sent it there and then, or the game by itself, which is
    /// everything else: what it asks at a start, on a timer, after an answer or in place of one that did not come.
    enum class Sender { Game, Player };

    using Server::Server;

    void handle(Request request, ResponderPtr responder) override
    {
        handle(std::move(request), std::move(responder), Sender::Game);
    }
    void handle(Request request, ResponderPtr responder, Sender sender);

    // What was received

    std::vector<Request> requests(std::string_view path = "", std::optional<Sender> sender = std::nullopt) const;
    int count(std::string_view path, std::optional<Sender> sender = std::nullopt) const
    {
        return static_cast<int>(requests(path, sender).size());
    }

    /// Throws an Error if there was no such request.
    Request lastRequest(std::string_view path) const;

    /// The game commands as they were posted, and their command words alone.
    std::vector<std::string> commands() const;
    std::vector<std::string> commandWords() const;

    void forgetRequests() { _received.clear(); }

    /// The most requests of any kind, push control and error reports included, that arrived within one game minute,
    /// counting only those since `since`, and only those of one sender if it is given. The minute slides, so a burst
    /// across a minute's turn counts whole.
    int mostRequestsInAMinute(engine::Seconds since = engine::Seconds(),
                              std::optional<Sender> sender = std::nullopt) const
    {
        return static_cast<int>(busiestMinuteOf(since, sender).size());
    }

    /// The first moment since `since` after which no request, of one sender if it is given, arrives for `quiet`: the
    /// moment of the last request before such a pause, or `since` itself. `latest` if there is none before it.
    engine::Seconds firstRest(engine::Seconds since, engine::Seconds quiet, engine::Seconds latest,
                              std::optional<Sender> sender = std::nullopt) const;

    /// The requests of that minute, the first of them when several minutes are as busy.
    std::vector<Request> busiestMinute(engine::Seconds since, std::optional<Sender> sender = std::nullopt) const;

    /// What requests are, for a person to read: the number of each kind, most first, where a game command's kind is
    /// its word and another request's its path, as in "20 ObserverGetStatus, 1 /api/1.0/social/players".
    static std::string kindsOf(const std::vector<Request>& requests);

    // Misbehaving
    //
    // `mend` ends whatever trouble these make, so a way to misbehave that leaves something in flight must let `mend`
    // end it too.

    /// Breaks the connection.
    Fault& fail(std::string path);

    /// Neither handles nor answers the request until `release` is called.
    Fault& hang(std::string path);
    Fault& answer(std::string path, std::string body, int statusCode = status::OK);
    Fault& answer(std::string path, Reply reply);

    /// Handles the request only after this time, or at `mend` if that comes first.
    Fault& delay(std::string path, engine::Seconds time);

    /// Handles the request, and breaks the connection in place of the answer.
    Fault& loseAnswer(std::string path);

    /// Handles the request twice, as when a proxy sends it again, and gives the second answer.
    Fault& repeat(std::string path);

    /// Accepts the game commands with these words and does nothing about them.
    template <typename... Words>
    void swallow(const Words&... words)
    {
        (swallowCommand(words), ...);
    }

    /// Handles the requests that hang.
    void release();

    /// Removes every fault. Requests that hang already go on hanging.
    void behave() { _faults.clear(); }

    /// Ends every trouble: removes the faults, handles at once the requests that hang and, in the order of their due
    /// times, those that wait out a delay, and lets every push session speak. Nothing late is still to come after it.
    void mend();

    /// Every piece of an answer or a stream that is asked for from now on passes through the filter.
    using AnswerFilter = std::function<std::string(const Request&, std::string bytes)>;
    void setAnswerFilter(AnswerFilter filter) { _answerFilter = std::move(filter); }

    // Pushing

    /// Pushes any text on every subscribed item of that kind.
    void pushToPlayer(const std::string& contentType, std::string_view body);
    void pushToTable(const std::string& contentType, std::string_view body);

    /// Breaks the connection of every push client.
    void dropStream();

    /// While muted, the push sessions that are open now send nothing, not even keep-alives, and keep what they have to
    /// say until they are let speak again.
    void muteStream(bool muted);

    /// Ends every push connection by the protocol, which a client does not try to mend by itself.
    void endStream();

    /// The account that was made first. Throws an Error if there is none.
    Player& player();

private:
    Fault& addFault(std::string path, Router::StreamHandler action);
    void swallowCommand(const std::string& word);
    void pushToItems(bool atTable, const std::string& contentType, std::string_view body);

    struct Received {
        Request request;
        engine::Seconds at;
        Sender sender;
    };
    std::vector<Received> _received;
    std::vector<const Received*> busiestMinuteOf(engine::Seconds since, std::optional<Sender> sender) const;
    std::list<Fault> _faults;
    AnswerFilter _answerFilter;
    std::vector<std::pair<Request, ResponderPtr>> _hanging;

    struct Delayed {
        engine::Seconds due;
        Request request;
        ResponderPtr responder;
        engine::Handle timer;
    };
    std::list<Delayed> _delayed;
};

}
