// Any text as JSON, the way every reply and pushed body of the server is read. A text that is read is one whole value:
// with anything but white space after it, it is refused. It writes out as JSON that reads back as the same value, and
// writes out the same again.
#include "engine/core/Json.hpp"

#include "fuzz/support/Fuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Json value;
    const std::string_view text = fuzzing::textOf(data, size);
    if (!fuzzing::accepts([&] { value = engine::Json::parse(text); })) {
        return 0;
    }
    // No whole value can be followed by a bracket that closes nothing.
    if (fuzzing::accepts([&] { engine::Json::parse(std::string(text) + "]"); })) {
        fuzzing::fail("a text is read whatever follows it");
    }
    const std::string written = value.dump();
    engine::Json again;
    if (!fuzzing::accepts([&] { again = engine::Json::parse(written); })) {
        fuzzing::fail("what the writer wrote does not read back");
    }
    if (again.dump() != written) {
        fuzzing::fail("what the writer wrote reads back as another value");
    }
    return 0;
}
