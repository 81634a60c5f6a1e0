#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The wire's number rules, which are ECMAScript's, and the checks that make an outside number safe to use.
namespace engine {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The whole text as a number. Blanks around it are allowed, an empty text is 0, anything else is NaN.
double textToNumber(std::string_view text);

/// The decimal number at the start of the text, or NaN.
double leadingNumber(std::string_view text);

/// The whole number at the start of the text (hexadecimal after "0x"), or NaN.
double leadingInteger(std::string_view text);

/// The shortest text that reads back as the same number; "NaN" and "Infinity" for those.
std::string numberToText(double value);

/// The number with exactly this many decimals.
std::string numberToFixed(double value, int decimals);

/// Drop the fraction and wrap around to 32 bits. What is not finite gives 0.
std::int32_t toInt32(double value);
std::uint32_t toUint32(double value);

/// Drops the fraction and holds the result within the bounds. NaN counts as 0.
int clampToInt(double value, int lowest = std::numeric_limits<int>::min(),
               int highest = std::numeric_limits<int>::max());

/// To the nearest whole number; halves go towards positive infinity.
double roundHalfUp(double value);

/// The value as an index, if it is a whole number from 0 to size - 1.
std::optional<std::size_t> checkedIndex(double value, std::size_t size);

/// The value modulo the size, never negative. None for size 0 or a value that is not finite.
std::optional<std::size_t> wrappedIndex(double value, std::size_t size);

}
