/*
 * Accepts TCP connections and carries one HTTP request and one chunked answer over each.
 * SocketListener's accept loop makes a shared Connection, which feeds what it reads to a
 * RequestReader until that gives an outcome, and then hands the request to the server with itself
 * as the responder, or sends the refusal. Handlers run only inside poll(), on the thread that
 * calls it, so the state they share has no locks. A pending read or write holds a shared pointer
 * to its connection, which keeps it alive between polls.
 */
#include "sandbox/sockets/SocketListener.hpp"

#include "sandbox/server/Server.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/core.h>

namespace sandbox {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// Limits what waits behind the write in progress to 16,777,216 bytes, so a client that reads more
// slowly than its stream grows is cut off instead of filling memory.
constexpr std::size_t MAX_UNSENT_BYTES = std::size_t{16} << 20;

/// How long a client may take to send its request, and to hang up once it has been answered.
constexpr auto PATIENCE = 15s;

Reply refusalFor(ErrorCode error)
{
    const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
    return tooLarge ? textReply("Too large", status::PAYLOAD_TOO_LARGE) : textReply("Bad request", status::BAD_REQUEST);
}

/// One request and its answer. Every answer is sent in chunks, so that a stream is no special case.
class Connection final : public Responder, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Server& server)
        : _socket(std::move(socket))
        , _deadline(_socket.get_executor())
        , _server(server)
    {
        ErrorCode ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    void start()
    {
        // The timer takes a weak pointer to this object and the read a shared one, so start() must
        // run after make_shared has finished and cannot be part of the constructor.
        setDeadline();
        readRequest();
    }

    bool isOpen() const override { return !_ended && !_clientGone && _socket.is_open(); }

    void begin(int statusCode, engine::HttpHeaders headers) override
    {
        const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(statusCode)));
        std::string head = fmt::format("HTTP/1.1 {} {}\r\n", statusCode, std::string_view(reason));
        for (const engine::HttpHeader& header : headers) {
            head += fmt::format("{}: {}\r\n", header.name, header.value);
        }
        queue(head + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
    }

    void write(std::string bytes) override
    {
        // An empty chunk would read "0" and so end the answer early. A chunk of 26 bytes starts
        // with "1a", its size in hexadecimal.
        if (!bytes.empty()) {
            queue(fmt::format("{:x}\r\n{}\r\n", bytes.size(), bytes));
        }
    }

    void end() override
    {
        if (isOpen()) {
            // The last chunk is queued before _ended is set, because queue() drops everything once
            // isOpen() is false. The new deadline covers both the rest of the sending and the
            // client's hang-up.
            queue("0\r\n\r\n");
            _ended = true;
            setDeadline();
        }
    }

    void abort() override
    {
        // Closing without the last chunk lets the client see that the answer was cut short. After
        // end() this does nothing, so that bytes still being sent are not lost.
        if (!_ended) {
            close();
        }
    }

private:
    void readRequest()
    {
        _socket.async_read_some(
            asio::buffer(_incoming), [self = shared_from_this()](ErrorCode error, std::size_t size) {
                auto outcome = error ? std::optional(self->_reader.end())
                                     : self->_reader.read(std::string_view(self->_incoming.data(), size));
                outcome ? self->onRequest(std::move(*outcome)) : self->readRequest();
            });
    }

    void onRequest(RequestReader::Outcome outcome)
    {
        // From here until end() no deadline runs, so a stream may stay open for as long as the
        // server likes.
        _deadline.cancel();
        if (Request* request = std::get_if<Request>(&outcome)) {
            _server.handle(std::move(*request), shared_from_this());
        } else {
            send(std::get<Reply>(std::move(outcome)));
        }
        awaitHangUp();
    }

    /// Reading on also keeps the unread rest of a refused request from resetting the connection before its answer.
    void awaitHangUp()
    {
        _socket.async_read_some(asio::buffer(_discarded), [self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) {
                // No more output is accepted now, but what is already queued still goes out:
                // sendNext() closes the socket only when both buffers are empty.
                self->_clientGone = true;
                self->sendNext();
            } else {
                self->awaitHangUp();
            }
        });
    }

    void queue(const std::string& bytes)
    {
        if (isOpen()) {
            _unsent += bytes;
            // The size is checked before sending, so a single piece above the limit closes the
            // connection even when no write is in progress.
            _unsent.size() > MAX_UNSENT_BYTES ? close() : sendNext();
        }
    }

    void sendNext()
    {
        // Only one write may run at a time, and its buffer must not change until it completes. New
        // bytes therefore gather in _unsent, and the completion handler sends them together.
        if (!_sending.empty()) {
            return;
        }
        if (!_unsent.empty()) {
            _sending = std::exchange(_unsent, {});
            asio::async_write(_socket, asio::buffer(_sending),
                              [self = shared_from_this()](ErrorCode error, std::size_t) {
                                  self->_sending.clear();
                                  error ? self->close() : self->sendNext();
                              });
        } else if (_clientGone) {
            close();
        } else if (_ended) {
            ErrorCode ignored;
            // Only the sending side is shut, so awaitHangUp() can go on reading until the client
            // closes or the deadline passes.
            _socket.shutdown(tcp::socket::shutdown_send, ignored);
        }
    }

    void setDeadline()
    {
        _deadline.expires_after(PATIENCE);
        // Setting a new expiry cancels the earlier wait, whose handler then gets an error and does
        // nothing. The weak pointer keeps a waiting timer from prolonging the connection's life.
        _deadline.async_wait([weak = weak_from_this()](ErrorCode cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) {
                self->close();
            }
        });
    }

    void close()
    {
        ErrorCode ignored;
        _socket.close(ignored);
    }

    tcp::socket _socket;
    asio::steady_timer _deadline;
    Server& _server;
    RequestReader _reader;
    std::array<char, 4096> _incoming{};
    std::array<char, 4096> _discarded{};
    std::string _unsent;
    std::string _sending;
    bool _ended = false;
    bool _clientGone = false;
};

}

struct RequestReader::Parser {
    Parser()
    {
        parser.header_limit(MAX_HEADER_BYTES);
        parser.body_limit(MAX_BODY_BYTES);
        parser.eager(true);
    }

    http::request_parser<http::string_body> parser;
};

RequestReader::RequestReader()
    : _parser(std::make_unique<Parser>())
{
}

RequestReader::~RequestReader() = default;

std::optional<RequestReader::Outcome> RequestReader::read(std::string_view bytes)
{
    // The first outcome is final: later bytes are ignored and the same outcome is returned again.
    if (!_outcome) {
        _unread += bytes;
        _outcome = parse(false);
    }
    return _outcome;
}

RequestReader::Outcome RequestReader::end()
{
    if (!_outcome) {
        _outcome = parse(true);
    }
    return _outcome.value_or(textReply("Bad request", status::BAD_REQUEST));
}

std::optional<RequestReader::Outcome> RequestReader::parse(bool ended)
{
    auto& parser = _parser->parser;
    while (!parser.is_done()) {
        ErrorCode error;
        // The parser would take an empty buffer for a null pointer.
        const std::size_t used = _unread.empty() ? 0 : parser.put(asio::buffer(_unread), error);
        _unread.erase(0, used);
        // need_more is no failure. The bytes not yet used, such as half a header line, stay in
        // _unread until more arrive.
        if (error && error != http::error::need_more) {
            return refusalFor(error);
        }
        if (used > 0) {
            continue;
        }
        if (!ended) {
            return std::nullopt;
        }
        // put_eof() may only be called once the parser has had some input, so a connection that
        // closed without sending any is refused first.
        if (!parser.got_some()) {
            return refusalFor(http::error::end_of_stream);
        }
        parser.put_eof(error);
        if (error || !parser.is_done()) {
            return refusalFor(error ? error : http::error::partial_message);
        }
    }
    auto message = parser.release();
    Request request{.method = message.method_string(), .target = message.target(), .body = std::move(message.body())};
    for (const auto& field : message) {
        // A header that was sent twice gives two entries.
        request.headers.push_back({field.name_string(), field.value()});
    }
    return request;
}

struct SocketListener::Sockets {
    void accept(Server& server)
    {
        acceptor.async_accept([this, &server](ErrorCode error, tcp::socket socket) {
            if (!error) {
                std::make_shared<Connection>(std::move(socket), server)->start();
                accept(server);
                return;
            }
            // Without a pause, a lack of file descriptors would make this spin.
            retry.expires_after(100ms);
            retry.async_wait([this, &server](ErrorCode) { accept(server); });
        });
    }

    // The context is declared first, so that it outlives the acceptor and the timer that use it.
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::steady_timer retry{context};
};

SocketListener::SocketListener(int port)
    : _sockets(std::make_unique<Sockets>())
{
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(ServerOptions::HOST), static_cast<unsigned short>(port));
        _sockets->acceptor = tcp::acceptor(_sockets->context, endpoint);
    } catch (const boost::system::system_error& error) {
        throw engine::Error(fmt::format("Cannot listen on port {}: {}", port, error.code().message()));
    }
}

SocketListener::~SocketListener() = default;

int SocketListener::port() const
{
    return _sockets->acceptor.local_endpoint().port();
}

void SocketListener::serve(Server& server)
{
    _sockets->accept(server);
}

void SocketListener::poll(engine::Seconds time)
{
    // A context that ran out of work stays stopped until it is restarted. poll() then runs what is
    // ready even for a time of zero, and rounding up keeps 0.3 microseconds from becoming none.
    _sockets->context.restart();
    _sockets->context.poll();
    _sockets->context.run_for(std::chrono::ceil<std::chrono::microseconds>(time));
}

}
