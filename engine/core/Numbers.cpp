#include "engine/core/Numbers.hpp"

#include "engine/core/Text.hpp"

#include <double-conversion/double-conversion.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

using double_conversion::DoubleToStringConverter;
using double_conversion::StringBuilder;
using double_conversion::StringToDoubleConverter;

constexpr double TWO_TO_32 = 4294967296.0;
constexpr int MAX_DECIMALS = 20;
using DigitBuffer = std::array<char, 128>;

double parse(std::string_view text, int flags, double whenEmpty)
{
    const StringToDoubleConverter converter(flags, whenEmpty, NOT_A_NUMBER, "Infinity", nullptr);
    int used = 0;
    return converter.StringToDouble(text.data(), clampToInt(static_cast<double>(text.size()), 0), &used);
}

}

double textToNumber(std::string_view text)
{
    return parse(trimmed(text), StringToDoubleConverter::ALLOW_HEX, 0);
}

double leadingNumber(std::string_view text)
{
    return parse(trimmed(text), StringToDoubleConverter::ALLOW_TRAILING_JUNK, NOT_A_NUMBER);
}

double leadingInteger(std::string_view text)
{
    text = trimmed(text);
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    const auto end =
        hexadecimal ? text.find_first_not_of("0123456789abcdefABCDEF", 2) : text.find_first_not_of("0123456789");
    return sign * parse(text.substr(0, end), StringToDoubleConverter::ALLOW_HEX, NOT_A_NUMBER);
}

std::string numberToText(double value)
{
    DigitBuffer buffer;
    StringBuilder builder(buffer.data(), buffer.size());
    DoubleToStringConverter::EcmaScriptConverter().ToShortest(value, &builder);
    return builder.Finalize();
}

std::string numberToFixed(double value, int decimals)
{
    if (!(std::abs(value) < 1e21)) {
        return numberToText(value);
    }
    DigitBuffer buffer;
    StringBuilder builder(buffer.data(), buffer.size());
    DoubleToStringConverter::EcmaScriptConverter().ToFixed(value, std::clamp(decimals, 0, MAX_DECIMALS), &builder);
    return builder.Finalize();
}

std::int32_t toInt32(double value)
{
    return static_cast<std::int32_t>(toUint32(value));
}

std::uint32_t toUint32(double value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, TWO_TO_32)));
}

int clampToInt(double value, int lowest, int highest)
{
    return static_cast<int>(std::clamp<double>(std::isnan(value) ? 0 : value, lowest, highest));
}

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

std::optional<std::size_t> checkedIndex(double value, std::size_t size)
{
    if (value >= 0 && value < static_cast<double>(size) && value == std::floor(value)) {
        return static_cast<std::size_t>(value);
    }
    return std::nullopt;
}

std::optional<std::size_t> wrappedIndex(double value, std::size_t size)
{
    const double remainder = std::fmod(std::trunc(value), static_cast<double>(size));
    return checkedIndex(remainder < 0 ? remainder + static_cast<double>(size) : remainder, size);
}

}
