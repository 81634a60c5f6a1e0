#include "tests/scenarios/monkey/Garble.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"
#include "tests/scenarios/monkey/Chance.hpp"

#include <algorithm>

namespace monkey {
namespace {

using engine::Json;
using engine::Random;

constexpr const char* DIGITS = "0123456789";
constexpr const char* WILD_NUMBERS[]{
    "0",          "-1",          "11",   "12",       "99",   "1000000", "2147483647", "2147483648",
    "4294967295", "-2147483649", "0.5",  "1e-300",   "1e18", "1e308",   "-1e308",     "9007199254740993",
    "1e999",      "NaN",         "null", "Infinity", "",
};

std::string withWildNumbers(Random& random, std::string text)
{
    for (std::size_t count = 1 + random.below(3); count > 0; --count) {
        const std::size_t start = text.find_first_of(DIGITS, random.below(text.size()));
        if (start != std::string::npos) {
            const std::size_t end = std::min(text.find_first_not_of(DIGITS, start), text.size());
            text.replace(start, end - start, anyOf(random, WILD_NUMBERS));
        }
    }
    return text;
}

std::string withoutAField(Random& random, std::string text)
{
    constexpr const char* SEPARATORS = "\t\n,|:;";
    const std::size_t start = text.find_first_of(SEPARATORS, random.below(text.size()));
    if (start != std::string::npos) {
        text.erase(start, std::min(text.find_first_of(SEPARATORS, start + 1), text.size()) - start);
    }
    return text;
}

std::string damagedText(Random& random, std::string text)
{
    switch (random.below(5)) {
    case 0:
        return text.substr(0, random.below(text.size()));
    case 1:
        return withoutAField(random, std::move(text));
    default:
        return withWildNumbers(random, std::move(text));
    }
}

/// Still JSON, so that the damage gets past the parser and reaches those who read the values.
Json damagedValue(Random& random, const Json& value)
{
    if (random.chance(0.1)) {
        const Json strangers[]{{}, nullptr, "", "text", true, -1, 1e300, Json::array(), Json::object()};
        return anyOf(random, strangers);
    }
    if (!value.members().empty()) {
        const auto& [key, member] = anyOf(random, value.members());
        return Json(value).set(key, damagedValue(random, member));
    }
    if (Json::Array items = value.items(); !items.empty()) {
        Json& item = items[random.below(items.size())];
        item = damagedValue(random, item);
        return items;
    }
    return value.isText() ? Json(damagedText(random, value.text())) : Json(Json(anyOf(random, WILD_NUMBERS)).number());
}

}

std::string garbled(Random& random, std::string text)
{
    if (random.chance(0.15)) {
        return damagedText(random, std::move(text));
    }
    try {
        return damagedValue(random, Json::parse(text)).dump();
    } catch (const engine::Error&) {
        return damagedText(random, std::move(text));
    }
}

}
