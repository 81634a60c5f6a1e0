// Any text as JSON, the way every reply and pushed body of the server is read. A text that is read writes out as JSON
// that reads back as the same value, and writes out the same again.
#include "engine/core/Json.hpp"

#include "fuzz/support/Fuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Json value;
    if (!fuzzing::accepts([&] { value = engine::Json::parse(fuzzing::textOf(data, size)); })) {
        return 0;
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
