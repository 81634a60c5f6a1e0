/*
 * Passes HTTP calls to a server object by way of the frame loop, and its answers back to the
 * exchange. `start` makes a connection for the call, notes at once what ties it to the player, and
 * hands the request over a frame later; the server then answers through that connection.
 * Connections stay listed until the request is delivered and the exchange is over, which lets
 * `setOffline` break them. A sit-down's number travels with its requests, so trouble told before
 * they arrive still changes their sender.
 */
#include "sandbox/server/testing/MemoryTransport.hpp"

#include "engine/core/Loop.hpp"
#include "sandbox/server/testing/TestServer.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>

namespace sandbox {
namespace {

/// With REELHAVEN_CAPTURE naming a folder, every request is kept there as it would travel, and every answer's body
/// beside it: the seeds of the fuzz targets come from there.
class Capture {
public:
    // An unset or empty variable means no capture. The counter runs through the whole process: the
    // first exchange in folder `out` writes `out/00001-request.http`.
    static std::optional<Capture> start()
    {
        static int exchanges = 0;
        const char* folder = std::getenv("REELHAVEN_CAPTURE");
        return folder && *folder ? std::optional(Capture(fmt::format("{}/{:05}", folder, ++exchanges))) : std::nullopt;
    }

    void request(const Request& request) const
    {
        std::string head =
            fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\n", request.method, request.target, ServerOptions::HOST);
        for (const engine::HttpHeader& header : request.headers) {
            head += fmt::format("{}: {}\r\n", header.name, header.value);
        }
        std::ofstream(_name + "-request.http", std::ios::binary)
            << head << fmt::format("Content-Length: {}\r\n\r\n", request.body.size()) << request.body;
    }

    void answer(std::string_view bytes) const
    {
        std::ofstream(_name + "-answer.txt", std::ios::binary | std::ios::app) << bytes;
    }

private:
    explicit Capture(std::string name)
        : _name(std::move(name))
    {
    }

    std::string _name;
};

std::string targetOf(const std::string& url)
{
    constexpr std::string_view AFTER_SCHEME = "://";
    // The search starts behind the scheme, whose own slashes would match otherwise. A host
    // followed by `/a?b=1` gives `/a?b=1`, and a host alone gives `/`.
    const auto start = url.find_first_of("/?", url.find(AFTER_SCHEME) + AFTER_SCHEME.size());
    return start == std::string::npos ? "/" : url.substr(start);
}

}

class MemoryTransport::Connection final : public Responder, public engine::Owner {
public:
    Connection(std::shared_ptr<Exchange> exchange, std::size_t chunkSize)
        : _exchange(std::move(exchange))
        , _chunkSize(chunkSize)
        , _capture(Capture::start())
    {
    }

    void capture(const Request& request) const
    {
        if (_capture) {
            _capture->request(request);
        }
    }

    bool isOpen() const override { return !_closed && _exchange->active(); }
    // An exchange that ends early keeps its connection until the request has been handed over,
    // since the callback in `start` looks the connection up at that moment.
    bool isDone() const { return _requestDelivered && !_exchange->active(); }
    void markRequestDelivered() { _requestDelivered = true; }

    void begin(int statusCode, engine::HttpHeaders headers) override
    {
        report(engine::HttpHead{statusCode, std::move(headers)});
    }

    void write(std::string bytes) override
    {
        if (isOpen() && _capture) {
            _capture->answer(bytes);
        }
        if (isOpen()) {
            engine::nextFrame(lifetime(), [exchange = _exchange, size = _chunkSize, bytes = std::move(bytes)] {
                // Ten bytes at size 4 go out as 4, 4 and 2, all in the same frame, and empty bytes
                // make no chunk. The size must be above 0, because the loop advances by it.
                for (std::string_view rest = bytes; !rest.empty(); rest.remove_prefix(std::min(size, rest.size()))) {
                    exchange->report(engine::HttpChunk{rest.substr(0, size)});
                }
            });
        }
    }

    void end() override
    {
        // Reported before `_closed` is set, since `report` drops the events of a closed
        // connection.
        report(engine::HttpEnd{});
        _closed = true;
    }

    void abort() override
    {
        report(engine::HttpFailure(engine::HttpFailure::Kind::Io, "The connection was broken"));
        _closed = true;
    }

private:
    void report(engine::HttpEvent event)
    {
        if (isOpen()) {
            engine::nextFrame(lifetime(),
                              [exchange = _exchange, event = std::move(event)] { exchange->report(event); });
        }
    }

    std::shared_ptr<Exchange> _exchange;
    std::size_t _chunkSize;
    bool _requestDelivered = false;
    bool _closed = false;
    std::optional<Capture> _capture;
};

MemoryTransport::MemoryTransport(Server& server)
    : _server(server)
    , _testServer(dynamic_cast<TestServer*>(&server))
{
}

void MemoryTransport::byThePlayer(const std::function<void()>& input)
{
    // A test that fails inside the input leaves the client to its own requests again.
    struct Acting {
        bool& acting;
        // Keeps the former value, so that an input inside another leaves the outer one in force.
        bool before = std::exchange(acting, true);
        ~Acting() { acting = before; }
    } acting{_playerActing};
    input();
}

void MemoryTransport::beginSitDown()
{
    _sitDown = SitDown{++_sitDowns, engine::now(), {}};
}

void MemoryTransport::troubleSitDown()
{
    if (_sitDown) {
        // Noted before the sit-down is reset, as requests already queued compare their number with
        // it on arrival.
        _troubledSitDown = _sitDown->number;
        endSitDown();
    }
}

std::optional<std::uint64_t> MemoryTransport::sentForTheSitDown(const Request& request)
{
    if (!sittingDown()) {
        endSitDown();
    }
    // A request with the same method, target and body as an earlier one is not inserted. It ends
    // the sit-down here, so the repeat itself already goes without a number.
    if (_sitDown &&
        !_sitDown->sent.insert(fmt::format("{} {}\n{}", request.method, request.target, request.body)).second) {
        troubleSitDown();
    }
    return _sitDown ? std::optional(_sitDown->number) : std::nullopt;
}

void MemoryTransport::setOffline(bool offline)
{
    _offline = offline;
    if (offline) {
        for (const auto& connection : _connections) {
            // The failure is queued for the next frame, so the client cannot react to it during
            // this loop.
            connection->abort();
        }
    }
}

void MemoryTransport::mend()
{
    setOffline(false);
    setChunkSize(std::string::npos);
}

void MemoryTransport::start(engine::HttpCall call, std::shared_ptr<Exchange> exchange)
{
    std::erase_if(_connections, [](const auto& connection) { return connection->isDone(); });
    const auto connection = _connections.emplace_back(std::make_shared<Connection>(std::move(exchange), _chunkSize));

    Request request{call.method, targetOf(call.url), std::move(call.headers), std::move(call.body)};
    connection->capture(request);
    // Read now, since the input will be over when the request arrives.
    const bool touched = _playerActing;
    const std::optional<std::uint64_t> sitDown = sentForTheSitDown(request);
    engine::nextFrame(connection->lifetime(),
                      [this, weak = std::weak_ptr(connection), request = std::move(request), touched, sitDown] {
                          // A request of sit-down 3 is the player's, but once 3 is noted as
                          // troubled it counts as the game's, unless a touch sent it directly.
                          const bool players = touched || (sitDown && sitDown != _troubledSitDown);
                          const auto sender = players ? TestServer::Sender::Player : TestServer::Sender::Game;
                          const auto held = weak.lock();
                          held->markRequestDelivered();
                          if (_offline) {
                              held->abort();
                          } else if (_testServer) {
                              _testServer->handle(request, held, sender);
                          } else {
                              _server.handle(request, held);
                          }
                      });
}

}
