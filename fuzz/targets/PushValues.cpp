// The values of update lines, as the sandbox's push session writes them and the client reads them: any content type and
// body, in any order of fields, sent one after the other and cut anywhere on the way, read back as they were sent.
#include "engine/core/Loop.hpp"
#include "engine/net/push/PushWire.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "sandbox/server/push/PushSession.hpp"

namespace {

/// Keeps what the session writes.
class Capture final : public sandbox::Responder {
public:
    bool isOpen() const override { return true; }
    void begin(int, engine::HttpHeaders) override {}
    void write(std::string bytes) override { written += bytes; }
    void end() override {}
    void abort() override {}

    std::string written;
};

// What was sent last. It outlives a round, so that a content type can be sent again.
struct Update {
    std::string contentType;
    std::string body;
};

std::vector<std::string> fieldsFrom(FuzzedDataProvider& input)
{
    std::vector<std::string> fields;
    // Picks may repeat, so body, body, contentType is a possible list.
    for (auto count = input.ConsumeIntegralInRange(1, 4); count > 0; --count) {
        fields.emplace_back(input.ConsumeBool() ? "body" : "contentType");
    }
    return fields;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const engine::ManualClock clock;
    const engine::Loop loop(clock);
    const std::vector<std::string> fields = fieldsFrom(input);

    sandbox::PushSession session("S1");
    // The session gets the same list that the check walks, so a position means the same field on
    // both sides.
    session.subscriptions()[1] = {.item = "PLAYER.7", .fields = fields};
    const auto capture = std::make_shared<Capture>();
    session.bind(capture, {});

    engine::PushLineReader reader;
    // One slot for each field, kept across rounds like the reader, since an update is applied to
    // the values left by those before it.
    std::vector<engine::OptionalText> values(fields.size());
    Update last;
    while (input.remaining_bytes() > 0) {
        // Otherwise the content type of the round before goes out again, which covers a field that
        // stays the same between two updates.
        if (input.ConsumeBool()) {
            last.contentType = input.ConsumeRandomLengthString(16);
        }
        last.body = input.ConsumeRandomLengthString(256);
        // The clock is not advanced in this loop, so the update has to be written during this call
        // to be seen by the check.
        session.publish("PLAYER.7", last.contentType, last.body);

        // Empties the capture, so that each round reads only new bytes; the first also gets
        // whatever bind wrote. The string must outlive stream, which is a view of it.
        const std::string written = std::exchange(capture->written, {});
        std::string_view stream = written;
        std::vector<engine::PushLine> lines;
        while (!stream.empty()) {
            // At least one byte is taken each time, so the loop ends even when the input has run
            // out. Ten bytes may go as 4 and 6.
            const std::size_t piece = input.ConsumeIntegralInRange<std::size_t>(1, stream.size());
            for (auto& line : reader.read(stream.substr(0, piece))) {
                lines.push_back(std::move(line));
            }
            stream.remove_prefix(piece);
        }
        for (const auto& line : lines) {
            if (line.cut()) {
                fuzzing::fail("a line that the sandbox wrote is too long to read");
            }
            if (line.tag() != "U") {
                continue;
            }
            auto next = engine::applyPushValues(line.rest(3), values);
            if (!next) {
                fuzzing::fail("an update that the sandbox wrote has the wrong number of fields");
            }
            values = std::move(*next);
        }
        // With fields body, body, contentType, a body of "a" and a content type of "b", the values
        // must now be a, a, b.
        for (std::size_t position = 0; position < fields.size(); ++position) {
            const std::string& sent = fields[position] == "body" ? last.body : last.contentType;
            if (values[position] != sent) {
                fuzzing::fail("a value reads back otherwise than it was sent");
            }
        }
    }
    return 0;
}
