/*
 * Cuts fuzzed input into pieces of fuzzed lengths and aborts the process when a target's check
 * fails.
 */
#include "fuzz/support/Fuzzing.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

std::vector<std::string> piecesOf(FuzzedDataProvider& input, int most)
{
    std::vector<std::size_t> lengths;
    for (auto count = input.ConsumeIntegralInRange(0, most); count > 0; --count) {
        lengths.push_back(input.ConsumeIntegral<std::uint16_t>());
    }
    // The lengths must be taken first, since this uses up the input. Lengths 3 and 10 over 5 bytes
    // give pieces of 3, 2 and 0 bytes.
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    std::string_view rest = bytes;
    std::vector<std::string> pieces;
    for (const std::size_t length : lengths) {
        const std::size_t piece = std::min(length, rest.size());
        pieces.emplace_back(rest.substr(0, piece));
        rest.remove_prefix(piece);
    }
    pieces.emplace_back(rest);
    return pieces;
}

void fail(std::string_view what)
{
    // The explicit length is needed because a string view need not end in a null character.
    std::fprintf(stderr, "Fuzz target's check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}
