#pragma once

#include "engine/net/HttpTransport.hpp"

namespace sandbox {

class Server;
class TestServer;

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

    /// Delivers one of the player's touches or keys to the client. What the client starts to send while it handles
    /// that input the player sent, and a `TestServer` counts it apart from what the game asks by itself.
    void byThePlayer(const std::function<void()>& input);

private:
    class Connection;

    void start(engine::HttpCall call, std::shared_ptr<Exchange> exchange) override;

    Server& _server;
    /// The same server, if it tells the player's requests from the game's own.
    TestServer* _testServer;
    bool _playerActing = false;
    bool _offline = false;
    std::size_t _chunkSize = std::string::npos;

    /// Holds every exchange that is under way, so that one whose server says nothing hangs.
    std::vector<std::shared_ptr<Connection>> _connections;
};

}
