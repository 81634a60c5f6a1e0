/*
 * Shapes texts for display, mostly names and numbers, without keeping any state. Capitalising
 * works on whole code points and rests on toInitialCap, which the title and name helpers call for
 * each word they handle. The digit helpers know only the ASCII digits and work byte by byte.
 */
#include "infrastructure/goodies/StringUtils.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"

#include <algorithm>

namespace reelhaven::StringUtils {

namespace {

constexpr std::size_t GIZMO_NAME_LENGTH = 10;
constexpr std::string_view DIGITS = "0123456789";

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

}

std::string toInitialCap(std::string_view text)
{
    // On an empty text the substr(1) below would throw.
    if (text.empty()) {
        return {};
    }
    const std::u32string characters = engine::toCodePoints(text);
    return engine::toUpperCase(engine::toUtf8(characters.substr(0, 1))) +
           engine::toLowerCase(engine::toUtf8(characters.substr(1)));
}

std::string toTitleCase(std::string_view text)
{
    std::vector<std::string> words = engine::split(text, " ");
    for (std::string& word : words) {
        word = toInitialCap(word);
    }
    return engine::join(words, " ");
}

std::string insertCommaToThousands(std::string_view text)
{
    std::string grouped;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A comma goes between two digits when the digits left in the run are a multiple of three:
        // in 1234567 six are left at index 1 and three at index 4, giving 1,234,567. A run that
        // reaches the end of the text has no next non-digit, hence the min with the size.
        if (index > 0 && isDigit(text[index - 1]) && isDigit(text[index])) {
            const std::size_t runEnd = std::min(text.find_first_not_of(DIGITS, index), text.size());
            if ((runEnd - index) % 3 == 0) {
                grouped += ',';
            }
        }
        grouped += text[index];
    }
    return grouped;
}

std::string getNumbersFromString(std::optional<std::string_view> text)
{
    // A sign or a point is lost as well: -1.50 becomes 150. None gives an empty text.
    std::string digits(text.value_or(""));
    std::erase_if(digits, [](char character) { return !isDigit(character); });
    return digits;
}

double roundToTwoDecimals(double number)
{
    return engine::roundHalfUp(number * 100) / 100;
}

std::string shorterGizmoName(std::optional<std::string_view> name)
{
    const std::string_view whole = name.value_or("");

    // The first character is kept even if it is the blank that ends an empty first word.
    const std::string_view firstWord = whole.substr(0, std::max<std::size_t>(whole.find(' '), 1));
    // The cut counts UTF-16 units and comes before the capitalising: "christopher lee" becomes
    // "Christophe".
    return toInitialCap(engine::utf16Prefix(firstWord, GIZMO_NAME_LENGTH));
}

bool areStringsEqual(std::optional<std::string_view> a, std::optional<std::string_view> b)
{
    // Testing a is enough: a text never equals none, while two empty texts are equal.
    return a && a == b;
}

bool isContainingString(std::string_view text, std::string_view part)
{
    return engine::contains(text, part);
}

}
