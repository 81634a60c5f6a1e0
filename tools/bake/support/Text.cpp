/*
 * Cuts, trims and searches text and converts between text and numbers. `split` and `words` share
 * `splitAtAny`, and differ in that `words` drops empty pieces.
 */
#include "tools/bake/support/Text.hpp"

#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

Texts splitAtAny(std::string_view text, std::string_view separators)
{
    Texts pieces;
    size_t start = 0;
    int depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // "f(1, 2), 3" split at commas gives "f(1, 2)" and "3", as depth is 1 at the first comma.
        // A surplus closing bracket makes the depth negative, and separators still count there.
        depth += (text[at] == '(') - (text[at] == ')');
        if (depth <= 0 && separators.find(text[at]) != std::string_view::npos) {
            pieces.push_back(trimmed(text.substr(start, at - start)));
            start = at + 1;
        }
    }
    // The rest is added even when empty, so the result has at least one piece. Callers rely on
    // this when they take `back()`.
    pieces.push_back(trimmed(text.substr(start)));
    return pieces;
}

}

std::string trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first));
}

Texts split(std::string_view text, char separator)
{
    return splitAtAny(text, {&separator, 1});
}

Texts words(std::string_view text)
{
    Texts pieces = splitAtAny(text, WHITE_SPACE);
    std::erase(pieces, "");
    return pieces;
}

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so a `to` that contains `from` isn't replaced
    // again. `from` must not be empty, since it would match everywhere and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool contains(const Texts& texts, std::string_view text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::optional<double> parseNumber(std::string_view text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `std::from_chars` stops at the first character it can't use, so "12px" fails by `stop !=
    // end`. It also accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

double toNumber(std::string_view text)
{
    if (const auto number = parseNumber(text)) {
        return *number;
    }
    throw Error("\"{}\" is not a number", text);
}

std::string toText(double number)
{
    // Adding zero turns a negative zero into a positive one.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

}
