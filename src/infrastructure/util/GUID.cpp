/*
 * Makes an identifier by hashing a seed and cutting the hash into groups. The seed joins the time,
 * the system's capabilities, a random number and a counter that the current container holds, so
 * create relies on Container::current.
 */
#include "infrastructure/util/GUID.hpp"

#include "engine/container/Container.hpp"
#include "engine/core/Crypto.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Text.hpp"
#include "engine/runtime/System.hpp"

#include <fmt/core.h>

namespace reelhaven::GUID {

namespace {

// Held by the container, so that calls within the same millisecond still put different numbers
// into their seeds.
struct Sequence {
    unsigned next = 0;
};

std::string lowBytesOf(std::string_view text)
{
    std::string bytes;
    // Each character gives one byte: U+0141 becomes 0x41.
    for (const char32_t character : engine::toCodePoints(text)) {
        bytes += static_cast<char>(character & 0xFF);
    }
    return bytes;
}

}

std::string create()
{
    engine::Container& container = engine::Container::current();
    const double randomReal = container.get<engine::Random>().next() * std::numeric_limits<double>::max();
    const std::string seed = fmt::format("{}{}{}{}", engine::numberToText(engine::epochMillis()),
                                         container.get<engine::SystemFacts>().capabilities,
                                         engine::numberToText(randomReal), container.instance<Sequence>().next++);
    const std::string digits = engine::toUpperCase(engine::sha1Hex(lowBytesOf(seed)));
    // SHA-1 gives 40 hexadecimal digits. The groups use the first 32, and the last 8 are dropped.
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20, 12));
}

}
