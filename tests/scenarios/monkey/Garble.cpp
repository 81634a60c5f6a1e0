/*
 * Turns a text into one damaged copy with an account of what was done to it. A call first lets
 * `_luck` decide on a long text; failing that, the caller's `random` picks between damage to the
 * text as it stands and damage to a single value inside the parsed JSON. Text that does not parse
 * gets the first of these, so plain separated lines are served as well. The order in which the
 * helpers draw luck is what makes a seed repeat its damage.
 */
#include "tests/scenarios/monkey/Garble.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Numbers.hpp"
#include "tests/scenarios/monkey/Chance.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <functional>

namespace monkey {
namespace {

using engine::Json;
using engine::Random;

// These are positions in `DAMAGE_KINDS`, so a change of order there must be matched here.
constexpr std::string_view CUT_SHORT = DAMAGE_KINDS[0];
constexpr std::string_view FIELD_MISSING = DAMAGE_KINDS[1];
constexpr std::string_view WILD_NUMBER = DAMAGE_KINDS[2];
constexpr std::string_view OTHER_TYPE = DAMAGE_KINDS[3];
constexpr std::string_view LONG_TEXT = DAMAGE_KINDS[4];

// Digits alone, without sign, point or exponent, so "-1.5" holds two runs, "1" and "5", and each
// is replaced by itself.
constexpr const char* DIGITS = "0123456789";
constexpr const char* SEPARATORS = "\t\n,|:;";
constexpr const char* WILD_NUMBERS[]{
    "0",          "-1",          "11",   "12",       "99",   "1000000", "2147483647", "2147483648",
    "4294967295", "-2147483649", "0.5",  "1e-300",   "1e18", "1e308",   "-1e308",     "9007199254740993",
    "1e999",      "NaN",         "null", "Infinity", "",
};

/// Enough to fill any field of the game many times over, and enough for a cost that grows faster than the length to
/// show as a freeze.
constexpr std::size_t LONG_TEXT_LENGTHS[]{1'000, 100'000, 1'000'000};

/// Keeps a line of output short, on one line and in plain letters.
std::string shortly(std::string_view text)
{
    // Counted in bytes of the input, so the cut may fall inside a UTF-8 character. The output
    // stays readable, since bytes from 0x7F up are written as escapes one by one.
    constexpr std::size_t LONGEST = 40;
    std::string shown;
    for (const char letter : text.substr(0, LONGEST)) {
        const auto byte = static_cast<unsigned char>(letter);
        shown += byte < ' ' || byte >= 0x7F ? fmt::format("\\x{:02X}", byte) : std::string(1, letter);
    }
    return text.size() > LONGEST ? fmt::format("\"{}...\" ({} bytes)", shown, text.size()) : '"' + shown + '"';
}

/// A path of keys and indices, such as ".tableProperies.REELS[2]", for a line of output.
std::string placeOf(const std::string& path)
{
    return path.empty() ? "the whole" : path.substr(path.front() == '.' ? 1 : 0);
}

// Makes one to three attempts, each from a random spot to the next run of digits. A spot inside a
// run replaces only its tail: from the third digit of "1500", a wild "99" gives "1599". An attempt
// with no digit ahead changes nothing.
std::string withWildNumbers(Random& random, std::string text, std::string& detail)
{
    for (std::size_t count = 1 + random.below(3); count > 0; --count) {
        const std::size_t start = text.find_first_of(DIGITS, random.below(text.size()));
        if (start != std::string::npos) {
            const std::size_t end = std::min(text.find_first_not_of(DIGITS, start), text.size());
            const std::string_view wild = anyOf(random, WILD_NUMBERS);
            detail += fmt::format("{}{} -> {}", detail.empty() ? "" : ", ", text.substr(start, end - start), wild);
            text.replace(start, end - start, wild);
        }
    }
    return text;
}

// A separator goes together with the field behind it. In "7|Mary Ann|1500", a spot at the 7 leaves
// "7|1500", and a spot inside the name leaves "7|Mary Ann". The first field has no separator
// before it and so stays.
std::string withoutAField(Random& random, std::string text, std::string& detail)
{
    const std::size_t start = text.find_first_of(SEPARATORS, random.below(text.size()));
    if (start != std::string::npos) {
        const std::size_t length = std::min(text.find_first_of(SEPARATORS, start + 1), text.size()) - start;
        detail = "without " + shortly(text.substr(start, length));
        text.erase(start, length);
    }
    return text;
}

Damage damagedText(Random& random, std::string text)
{
    Damage damage;
    switch (random.below(5)) {
    case 0:
        damage.kind = CUT_SHORT;
        // The cut takes off at least one byte and may leave nothing.
        damage.text = text.substr(0, random.below(text.size()));
        damage.detail = fmt::format("to {} of {} bytes", damage.text.size(), text.size());
        break;
    case 1:
        damage.kind = FIELD_MISSING;
        damage.text = withoutAField(random, std::move(text), damage.detail);
        break;
    // Lots 2 to 4 end here, so wild numbers make up three fifths of this damage.
    default:
        damage.kind = WILD_NUMBER;
        damage.text = withWildNumbers(random, std::move(text), damage.detail);
    }
    return damage;
}

/// Still JSON, so that the damage gets past the parser and reaches those who read the values. Says in `damage` where
/// it struck and how.
Json damagedValue(Random& random, const Json& value, const std::string& path, Damage& damage)
{
    // The chance is drawn anew at each level on the way down. In {"a":{"b":1}} the whole is
    // replaced in 10% of cases, the value of "a" in 9% and that of "b" in 8.1%; the other 72.9%
    // damage the number itself.
    if (random.chance(0.1)) {
        const Json strangers[]{{}, nullptr, "", "text", true, -1, 1e300, Json::array(), Json::object()};
        const Json& stranger = anyOf(random, strangers);
        damage.kind = OTHER_TYPE;
        damage.detail = fmt::format("{}: {}", placeOf(path), stranger.isDefined() ? stranger.dump() : "left out");
        return stranger;
    }
    if (!value.members().empty()) {
        const auto& [key, member] = anyOf(random, value.members());
        return Json(value).set(key, damagedValue(random, member, path + "." + key, damage));
    }
    if (Json::Array items = value.items(); !items.empty()) {
        const std::size_t index = random.below(items.size());
        items[index] = damagedValue(random, items[index], fmt::format("{}[{}]", path, index), damage);
        return items;
    }
    if (value.isText()) {
        // This overwrites the whole account, so the path can be put before the detail only
        // afterwards. `damage.text` holds just this one value until the outermost caller replaces
        // it with the whole document.
        damage = damagedText(random, value.text());
        damage.detail = fmt::format("{}: {}", placeOf(path), damage.detail);
        return damage.text;
    }
    // Numbers come here, and so do booleans, null and empty objects and arrays, which have nothing
    // to go down into.
    const std::string_view wild = anyOf(random, WILD_NUMBERS);
    damage.kind = WILD_NUMBER;
    damage.detail = fmt::format("{}: {} -> {}", placeOf(path), value.dump(), wild);
    return Json(Json(wild).number());
}

bool hasLetters(std::string_view text)
{
    // `std::isalpha` is undefined for negative values, which a plain char above 0x7F may have,
    // hence the cast.
    return std::ranges::any_of(text, [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)); });
}

/// One word that offers no place to break a line, or words that wrap, so that both ways of laying out a long text
/// get their turn.
std::string longText(Random& luck)
{
    const std::size_t length = anyOf(luck, LONG_TEXT_LENGTHS);
    std::string text(luck.chance(0.5) ? "W" : "Reel on and on ");
    while (text.size() < length) {
        text += text;
    }
    // Doubling overshoots, and this cuts to the exact length: the 15 letters and spaces grow to
    // 1,920 before they are cut to 1,000.
    text.resize(length);
    return text;
}

/// Puts the long text in place of one of the fields that hold letters: a name, a title, a line of chat, not a number.
std::optional<std::string> withALongTextField(Random& luck, const std::string& text, Damage& damage)
{
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    // The bound includes the size itself, so that an empty field after a last separator is looked
    // at too. "7|Mary Ann|1500" has fields at 0, 2 and 11, and only the one at 2, eight bytes
    // long, is kept.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(SEPARATORS, start), text.size());
        if (hasLetters(std::string_view(text).substr(start, end - start))) {
            fields.emplace_back(start, end - start);
        }
        start = end + 1;
    }
    if (fields.empty()) {
        return std::nullopt;
    }
    const auto [start, length] = anyOf(luck, fields);
    std::string replacement = longText(luck);
    damage.longText = replacement.size();
    // Appended, because for JSON the detail already holds the path of the value.
    damage.detail +=
        fmt::format("{} characters in place of {}", replacement.size(), shortly(text.substr(start, length)));
    return std::string(text).replace(start, length, replacement);
}

/// Walks the values in order, and hands each text with letters to `visit`, which may give a new one.
Json withTexts(const Json& value, const std::string& path,
               const std::function<std::optional<std::string>(const std::string& path, const std::string&)>& visit)
{
    if (value.isText()) {
        const std::string text = value.text();
        const auto replaced = hasLetters(text) ? visit(path, text) : std::nullopt;
        return replaced ? Json(*replaced) : value;
    }
    Json result = value;
    for (const auto& [key, member] : value.members()) {
        result.set(key, withTexts(member, path + "." + key, visit));
    }
    // A value that is not an array has no items. Without this check a number would be replaced by
    // an empty array.
    if (Json::Array items = value.items(); !items.empty()) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            items[index] = withTexts(items[index], fmt::format("{}[{}]", path, index), visit);
        }
        result = std::move(items);
    }
    return result;
}

std::optional<Damage> withALongText(Random& luck, const std::string& text)
{
    Damage damage{.kind = LONG_TEXT};
    Json document;
    try {
        document = Json::parse(text);
    } catch (const engine::Error&) {
        auto replaced = withALongTextField(luck, text, damage);
        return replaced ? std::optional(Damage{*std::move(replaced), LONG_TEXT, damage.detail, damage.longText})
                        : std::nullopt;
    }
    std::size_t count = 0;
    // This pass only counts. The next one walks the same document in the same order, so a number
    // below the count is sure to meet its text.
    withTexts(document, "", [&](const std::string&, const std::string&) {
        ++count;
        return std::nullopt;
    });
    if (count == 0) {
        return std::nullopt;
    }
    std::size_t chosen = luck.below(count);
    const Json changed = withTexts(document, "", [&](const std::string& path, const std::string& value) {
        // Counts down to the chosen text: from 2, two visits pass and the third finds 0. The count
        // then wraps round to the largest value, so no later text is taken as well.
        if (chosen-- != 0) {
            return std::optional<std::string>();
        }
        damage.detail = placeOf(path) + ": ";
        return withALongTextField(luck, value, damage);
    });
    damage.text = changed.dump();
    return damage;
}

}

// The seed is altered so that `_luck` does not run through the same draws as a `Random` that the
// caller makes from the plain seed.
Garble::Garble(std::uint64_t seed, double longTexts)
    : _luck(seed ^ 0x5DEECE66D)
    , _longTexts(longTexts)
{
}

Damage Garble::operator()(Random& random, std::string text)
{
    // A long text returns before `random` is touched, which is why the damage after it no longer
    // matches a run without long texts. Where no letters are found, `text` is still whole for the
    // steps below.
    if (_longTexts > 0 && _luck.chance(_longTexts)) {
        if (auto damage = withALongText(_luck, text)) {
            return *std::move(damage);
        }
    }
    if (random.chance(0.15)) {
        return damagedText(random, std::move(text));
    }
    try {
        Damage damage;
        damage.text = damagedValue(random, Json::parse(text), "", damage).dump();
        return damage;
    } catch (const engine::Error&) {
        return damagedText(random, std::move(text));
    }
}

double longTextShare(double fallback)
{
    const char* text = std::getenv("REELHAVEN_LONG_TEXTS");
    // The setting is held to the range, so "5" counts as 1, while the fallback is returned as it
    // is.
    return text ? std::clamp(engine::textToNumber(text), 0.0, 1.0) : fallback;
}

}
