#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Lifetime.hpp"
#include "sandbox/server/http/Responder.hpp"

#include <map>

namespace sandbox {

/// One client's connection to the push server: its subscriptions, the answer that it is listening to, and the lines
/// that wait for the next answer.
class PushSession {
public:
    struct Subscription {
        std::string item;
        std::vector<std::string> fields;

        /// What the client was last sent of each field, which an update leaves out when it is the same.
        std::vector<engine::OptionalText> lastValues;
    };

    /// How a client wants to be answered: by a stream, or with what is ready within the idle time.
    struct Binding {
        bool polling = false;
        engine::Milliseconds idle{};
        int pollingMillis = 0;
    };

    explicit PushSession(std::string id);

    void bind(ResponderPtr responder, Binding binding);
    void send(const std::string& line);
    void publish(std::string_view item, const std::string& contentType, std::string_view body);

    /// Ends the session with this last line.
    void end(const std::string& line);

    /// Ends the session by breaking its connection.
    void abort();

    /// While it is silent a session sends nothing, not even keep-alives, and keeps what it has to say.
    void setSilent(bool silent);

    /// True once it has ended, its stream has broken or its client has stayed away too long.
    bool isOver() const;

    std::map<int, Subscription>& subscriptions() { return _subscriptions; }
    const std::map<int, Subscription>& subscriptions() const { return _subscriptions; }

private:
    void flush();
    void release();

    std::string _id;
    std::map<int, Subscription> _subscriptions;
    ResponderPtr _responder;
    Binding _binding;
    std::string _waiting;
    engine::Seconds _releasedAt{};
    bool _ended = false;
    bool _silent = false;

    /// Owns the timers of the current answer.
    engine::Lifetime _answer;
};

}
