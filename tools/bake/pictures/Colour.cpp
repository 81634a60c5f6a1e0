/*
 * Converts colours between hexadecimal text and channels from 0 to 1, and blends them.
 */
#include "tools/bake/pictures/Colour.hpp"

#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

Colour Colour::parse(std::string_view text)
{
    const size_t size = text.size();
    if ((size != 4 && size != 5 && size != 7 && size != 9) || text.front() != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
        throw Error("\"{}\" is not a colour", text);
    }
    const size_t digits = size <= 5 ? 1 : 2;
    const auto channel = [&](size_t index) {
        const std::string part(text.substr(1 + index * digits, digits));
        // Without alpha digits the fourth part is empty and means opaque. One digit is divided by
        // 15 and two by 255, so "#f" and "#ff" channels both reach 1: "#f80" has a green of 8/15.
        return part.empty() ? 1.0 : std::stoi(part, nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Colour Colour::mixed(const Colour& other, double share) const
{
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

std::string Colour::hex() const
{
    // Channels are clamped before rounding, so each gives exactly two digits: 0.5 becomes 128,
    // written "80". Alpha is left out unless it is below 1.
    const auto digits = [](double channel) {
        return fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    return "#" + digits(red) + digits(green) + digits(blue) + (alpha < 1 ? digits(alpha) : "");
}

}
