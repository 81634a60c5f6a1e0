/*
 * Turns a hue, a saturation and a luminance into RGB channels. Both static functions go through a
 * temporary HSL, so their arguments pass the same setters as an object's own and are wrapped or
 * clamped before toRGB reads them.
 */
#include "games/trellion/color/HSL.hpp"

#include "engine/core/Numbers.hpp"

namespace reelhaven {
namespace {

constexpr double FULL_TURN = 360;

/// One channel, which moves between its lowest and highest value as its share of the turn goes round.
int channelAt(double turn, double lowest, double highest)
{
    // For a hue within one turn, the offsets of a third put this between -1/3 and 4/3, so a single
    // step brings it back into 0 to 1.
    turn += turn < 0 ? 1 : turn > 1 ? -1 : 0;
    double value = lowest;
    if (6 * turn < 1) {
        value = lowest + (highest - lowest) * 6 * turn;
    } else if (2 * turn < 1) {
        value = highest;
    } else if (3 * turn < 2) {
        value = lowest + (highest - lowest) * (2.0 / 3 - turn) * 6;
    }
    return engine::clampToInt(value * 255);
}

}

HSL::HSL(double hue, double saturation, double luminance)
{
    setHue(hue);
    setSaturation(saturation);
    setLuminance(luminance);
}

engine::Color HSL::getHex(double hue, double saturation, double luminance)
{
    return getRGB(hue, saturation, luminance).hex();
}

RGB HSL::getRGB(double hue, double saturation, double luminance)
{
    return HSL(hue, saturation, luminance).toRGB();
}

void HSL::setHue(double hue)
{
    _hue = hue + (hue > FULL_TURN ? -FULL_TURN : hue < 0 ? FULL_TURN : 0);
}

RGB HSL::toRGB() const
{
    // Hue 120 with saturation 1 and luminance 0.5 gives highest 1, lowest 0 and turn 1/3, hence
    // the channels 0, 255, 0.
    const double highest =
        _luminance <= 0.5 ? _luminance * (1 + _saturation) : _luminance + _saturation - _luminance * _saturation;
    const double lowest = 2 * _luminance - highest;
    const double turn = _hue / FULL_TURN;
    return RGB(channelAt(turn + 1.0 / 3, lowest, highest), channelAt(turn, lowest, highest),
               channelAt(turn - 1.0 / 3, lowest, highest));
}

}
