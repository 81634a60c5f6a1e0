#pragma once

#include "engine/net/HttpTransport.hpp"

namespace sandbox {

class Server;

/// Carries a client's requests to a server in the same process, whatever host they name. A request arrives on the next
/// frame, and each piece of its answer a frame after it was written.
class MemoryTransport final : public engine::HttpTransport {
public:
    explicit MemoryTransport(Server& server);

    /// While offline every request fails. Going offline breaks the open ones too.
    void setOffline(bool offline);

    /// Cuts the answers into pieces of at most this many bytes.
    void setChunkSize(std::size_t bytes) { _chunkSize = bytes; }

    /// Online again, with answers in one piece.
    void mend();

private:
    class Connection;

    void start(engine::HttpCall call, std::shared_ptr<Exchange> exchange) override;

    Server& _server;
    bool _offline = false;
    std::size_t _chunkSize = std::string::npos;

    /// Holds every exchange that is under way, so that one whose server says nothing hangs.
    std::vector<std::shared_ptr<Connection>> _connections;
};

}
