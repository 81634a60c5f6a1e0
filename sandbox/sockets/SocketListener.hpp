#pragma once

#include "engine/core/Clock.hpp"
#include "sandbox/server/http/Request.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace sandbox {

class Server;

/// Puts one request together from the bytes of a connection, as they come, in pieces of any size.
class RequestReader {
public:
    static constexpr std::uint32_t MAX_HEADER_BYTES = 32 * 1024;
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{1} << 20;

    /// The request, or the reply that refuses it.
    using Outcome = std::variant<Request, Reply>;

    RequestReader();
    ~RequestReader();

    /// Takes the next bytes. The outcome once it is known, and none while more is needed.
    std::optional<Outcome> read(std::string_view bytes);

    /// The other side has sent all it will. What the bytes so far come to, which is a refusal unless they hold a whole
    /// request.
    Outcome end();

private:
    struct Parser;

    std::optional<Outcome> parse(bool ended);

    std::unique_ptr<Parser> _parser;
    std::string _unread;
    std::optional<Outcome> _outcome;
};

/// Carries HTTP between real sockets on the loopback address and a server, on the thread that polls it.
/// It must outlive that server, which holds on to open connections.
class SocketListener {
public:
    /// Port 0 picks a free one. Throws an Error if the port cannot be had.
    explicit SocketListener(int port);
    ~SocketListener();

    int port() const;

    /// Begins to accept connections. The server must outlive the last poll.
    void serve(Server& server);

    /// Does the sockets' work for this long.
    void poll(engine::Seconds time);

private:
    struct Sockets;

    std::unique_ptr<Sockets> _sockets;
};

}
