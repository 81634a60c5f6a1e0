#pragma once

#include "engine/core/Clock.hpp"

#include <memory>

namespace sandbox {

class Server;

/// Carries HTTP between real sockets on the loopback address and a server, on the thread that polls it.
/// It must outlive that server, which holds on to open connections.
class SocketListener {
public:
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{1} << 20;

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
