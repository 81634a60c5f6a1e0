/*
 * Turns numbers into texts for display: a value is scaled, floored or rounded, scaled back and
 * written by engine::numberToText, while StringUtils groups the thousands.
 */
#include "infrastructure/goodies/MathsUtils.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/goodies/StringUtils.hpp"

#include <cmath>

namespace reelhaven::MathsUtils {

using engine::numberToText;

namespace {

/// The number in that unit, floored to whole steps. Dividing by the step first keeps 1,130 from becoming 1.12K.
std::string inUnits(double number, double unit, double step)
{
    return numberToText(std::floor(number / step) / (unit / step));
}

}

std::string addCommas(double number)
{
    if (std::isnan(number)) {
        return {};
    }
    // Only the part before the point is grouped, since the helper would put commas among the
    // decimals too: 1234567.1234 gives 1,234,567.1234. Without a point, whole is the full text and
    // the rest is empty.
    const std::string text = numberToText(number);
    const std::string whole = text.substr(0, text.find('.'));
    return StringUtils::insertCommaToThousands(whole) + text.substr(whole.size());
}

std::string formatDecimals(double number, int places)
{
    if (places == 0) {
        return numberToText(engine::roundHalfUp(number));
    }
    // The floor goes downwards for negatives too: -1.25 to one place is floor(-12.5) / 10, so
    // -1.3.
    const double scale = std::pow(10, places);
    std::string text = numberToText(std::floor(number * scale) / scale);
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    for (auto digits = static_cast<int>(text.size() - text.find('.') - 1); digits < places; ++digits) {
        text += '0';
    }
    return text;
}

std::string simplifyLargeNumber(double number)
{
    constexpr double THOUSAND = 1'000;
    constexpr double MILLION = 1'000'000;
    // The sign is set aside first, so that the floor cuts towards zero: -1239 gives -1.23K, not
    // -1.24K.
    if (number < 0) {
        return "-" + simplifyLargeNumber(-number);
    }
    if (number >= MILLION) {
        return inUnits(number, MILLION, 10'000) + "M";
    }
    // The step grows with the number to keep three leading digits: 1,234 gives 1.23K, 12,345 gives
    // 12.3K and 123,456 gives 123K.
    if (number >= 100 * THOUSAND) {
        return inUnits(number, THOUSAND, 1'000) + "K";
    }
    if (number >= 10 * THOUSAND) {
        return inUnits(number, THOUSAND, 100) + "K";
    }
    if (number >= THOUSAND) {
        return inUnits(number, THOUSAND, 10) + "K";
    }
    return numberToText(number);
}

}
