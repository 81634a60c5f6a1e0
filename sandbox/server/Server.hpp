#pragma once

#include "engine/core/Random.hpp"
#include "sandbox/server/Files.hpp"
#include "sandbox/server/Module.hpp"
#include "sandbox/server/players/Players.hpp"
#include "sandbox/server/push/PushServer.hpp"

namespace sandbox {

struct ServerOptions {
    static constexpr const char* HOST = "127.0.0.1";
    static constexpr int DEFAULT_PORT = 8750;

    /// The port under which clients reach the server.
    int port = DEFAULT_PORT;
    std::uint64_t seed = 1;

    /// Where the players are kept between runs; nowhere if empty.
    std::string stateFile;

    /// The folder of baked assets, from which pictures are served.
    std::string assetsFolder;
};

/// The sandbox's game server, without sockets. Its time is that of the current loop, and its luck comes from the seed.
class Server : public engine::Owner {
public:
    using PlayerHandler = std::function<Reply(Player&, const Request&)>;

    /// Throws an Error if the state file exists and is not one, rather than overwrite it.
    explicit Server(ServerOptions options = {});
    ~Server() override;

    /// Where a transport hands in a request.
    virtual void handle(Request request, ResponderPtr responder);

    const ServerOptions& options() const { return _options; }

    /// The server's own address, ending in a slash.
    std::string url() const;

    Router& routes() { return _routes; }
    PushServer& push() { return _push; }
    Players& players() { return _players; }
    engine::Random& random() { return _random; }

    /// Adds a route that needs a session, and answers 401 without one.
    void addPlayerRoute(std::string_view route, PlayerHandler handler);

    /// The session key that the request carries, or the empty text.
    static std::string sessionKeyOf(const Request& request);

    template <typename M>
    void addModule()
    {
        _modules.push_back(std::make_unique<M>(*this));
    }

    template <typename M>
    M& module() const
    {
        for (const auto& candidate : _modules) {
            if (auto* found = dynamic_cast<M*>(candidate.get())) {
                return *found;
            }
        }
        throw engine::Error("The sandbox has no such module yet");
    }

    /// Writes the state file if anything has changed, and waits until it is on the disk. This also happens at the end,
    /// and every second without the wait.
    void save();

private:
    void saveInTheBackground();

    ServerOptions _options;
    engine::Random _random;
    Router _routes;
    PushServer _push;
    Players _players;
    std::vector<std::unique_ptr<Module>> _modules;
    std::string _savedState;
    std::unique_ptr<FileWriter> _stateWriter;
};

}
