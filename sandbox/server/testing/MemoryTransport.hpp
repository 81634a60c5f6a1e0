#pragma once

#include "engine/core/Loop.hpp"
#include "engine/net/HttpTransport.hpp"

#include <optional>
#include <set>

namespace sandbox {

class Server;
struct Request;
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
    bool playerActing() const { return _playerActing; }

    /// The player has asked to sit down at a table. What the client sends to get there, from the search for a table to
    /// the first status and what the table's screen asks for as it opens, is the player's too, as a spin's answer is
    /// part of the spin, until `endSitDown`.
    void beginSitDown();
    void endSitDown() { _sitDown.reset(); }
    bool sittingDown() const { return _sitDown && engine::now() - _sitDown->began <= LONGEST_SIT_DOWN; }

    /// A sit-down, or a return to the lobby, that has not ended in this time has lost its way, and what the client
    /// sends after it is the game's own, so that a sign of its end that never comes cannot hide the game's requests.
    static constexpr engine::Seconds LONGEST_SIT_DOWN{60};

    /// Ends the sit-down, since it has met trouble: what the game does about it is its own. So is what the client sent
    /// for the sit-down in the frame in which the trouble was told, before it was told, since such a request arrives
    /// only on the next frame and the game may have sent it about the trouble. A request that repeats one of the
    /// sit-down's is trouble too, as it asks again.
    void troubleSitDown();

private:
    class Connection;

    void start(engine::HttpCall call, std::shared_ptr<Exchange> exchange) override;

    /// The number of the sit-down under way, if the request belongs to it.
    std::optional<std::uint64_t> sentForTheSitDown(const Request& request);

    Server& _server;
    /// The same server, if it tells the player's requests from the game's own.
    TestServer* _testServer;
    bool _playerActing = false;
    struct SitDown {
        std::uint64_t number;
        engine::Seconds began;
        /// What it has sent, each as method, target and body.
        std::set<std::string> sent;
    };
    std::optional<SitDown> _sitDown;
    std::uint64_t _sitDowns = 0;
    std::optional<std::uint64_t> _troubledSitDown;
    bool _offline = false;
    std::size_t _chunkSize = std::string::npos;

    /// Holds every exchange that is under way, so that one whose server says nothing hangs.
    std::vector<std::shared_ptr<Connection>> _connections;
};

}
