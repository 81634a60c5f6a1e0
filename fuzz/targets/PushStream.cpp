// The push stream as it arrives: in chunks cut anywhere, each line read, and the values of every update applied to
// those before. However the bytes are cut, the lines are the same.
#include "engine/core/Text.hpp"
#include "engine/net/push/PushWire.hpp"
#include "fuzz/support/Fuzzing.hpp"

namespace {

using Values = std::vector<engine::OptionalText>;

/// The lines' texts, a line that was too long marked as cut with the beginning that it keeps, and the values that the
/// updates leave.
std::pair<std::vector<std::string>, Values> readAll(const std::vector<std::string>& chunks)
{
    engine::PushLineReader reader;
    std::vector<std::string> lines;
    Values values(2);
    for (const std::string& chunk : chunks) {
        for (const engine::PushLine& line : reader.read(chunk)) {
            if (line.cut()) {
                lines.push_back("cut: " + std::string(line.rest(0)));
                continue;
            }
            lines.emplace_back(line.rest(0));
            if (line.tag() == "U") {
                if (auto next = engine::applyPushValues(line.rest(3), values)) {
                    values = std::move(*next);
                }
            }
        }
    }
    return {std::move(lines), std::move(values)};
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::vector<std::string> pieces = fuzzing::piecesOf(input, 8);
    const std::string stream = engine::join(pieces, "");

    if (readAll(pieces) != readAll({stream})) {
        fuzzing::fail("the lines depend on where the stream was cut");
    }
    return 0;
}
