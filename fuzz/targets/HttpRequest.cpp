// The bytes of one request to the sandbox, as its sockets read them, in pieces cut anywhere. However they are cut, they
// come to the same request or the same refusal, and a request within the limits goes through the server's routes,
// which answer it, whatever it holds.
#include "engine/core/Text.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "fuzz/support/ManualLoop.hpp"
#include "sandbox/server/Server.hpp"
#include "sandbox/sockets/SocketListener.hpp"

namespace {

using sandbox::RequestReader;

/// Keeps what the server answers.
class Capture final : public sandbox::Responder {
public:
    bool isOpen() const override { return !ended; }
    void begin(int statusCode, engine::HttpHeaders) override { status = statusCode; }
    void write(std::string bytes) override { body += bytes; }
    void end() override { ended = true; }
    void abort() override { ended = true; }

    int status = 0;
    std::string body;
    bool ended = false;
};

RequestReader::Outcome readInPieces(const std::vector<std::string>& pieces)
{
    RequestReader reader;
    for (const std::string& piece : pieces) {
        if (auto outcome = reader.read(piece)) {
            return std::move(*outcome);
        }
    }
    return reader.end();
}

bool operator==(const sandbox::Request& one, const sandbox::Request& other)
{
    return one.method == other.method && one.target == other.target && one.headers == other.headers &&
           one.body == other.body;
}

bool sameOutcome(const RequestReader::Outcome& one, const RequestReader::Outcome& other)
{
    if (one.index() != other.index()) {
        return false;
    }
    if (const auto* request = std::get_if<sandbox::Request>(&one)) {
        return *request == std::get<sandbox::Request>(other);
    }
    const auto& reply = std::get<sandbox::Reply>(one);
    return reply.status == std::get<sandbox::Reply>(other).status;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::vector<std::string> pieces = fuzzing::piecesOf(input, 6);
    const std::string bytes = engine::join(pieces, "");

    RequestReader::Outcome outcome = readInPieces(pieces);
    if (!sameOutcome(outcome, readInPieces({bytes}))) {
        fuzzing::fail("the request depends on where its bytes were cut");
    }
    auto* request = std::get_if<sandbox::Request>(&outcome);
    if (!request) {
        return 0;
    }
    if (request->body.size() > RequestReader::MAX_BODY_BYTES) {
        fuzzing::fail("a request's body is beyond the limit");
    }

    fuzzing::ManualLoop run;
    sandbox::Server server;
    const auto capture = std::make_shared<Capture>();
    server.handle(std::move(*request), capture);
    run.advance(engine::Seconds(1));
    if (capture->status == 0) {
        fuzzing::fail("the server did not answer a request");
    }
    return 0;
}
