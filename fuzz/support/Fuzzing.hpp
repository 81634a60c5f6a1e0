#pragma once

#include "engine/core/Error.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target shares: the input as text, and the rule that a refusal is the project's own error.
namespace fuzzing {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs a reader on damaged data. It may accept the data or refuse it with an engine::Error; any other exception
/// escapes, and libFuzzer reports it as a fault. True if the data was accepted.
template <typename Read>
bool accepts(Read&& read)
{
    try {
        read();
        return true;
    } catch (const engine::Error&) {
        return false;
    }
}

/// The rest of the input as a connection may deliver it: up to `most` lengths taken from the input cut the bytes into
/// pieces, the last of which is all that is left. The pieces together are the bytes.
std::vector<std::string> piecesOf(FuzzedDataProvider& input, int most);

/// Stops the run with a report, where a target finds that a reader broke a promise that did not crash it.
[[noreturn]] void fail(std::string_view what);

}
