/*
 * Packs three colour channels into one integer, with red from bit 16 up, green in bits 8 to 15 and
 * blue in the lowest 8.
 */
#pragma once

#include "engine/display/Color.hpp"

#include <algorithm>

namespace reelhaven {

/// A colour as three channels from 0 to 255.
class RGB {
public:
    explicit RGB(int red = 0, int green = 0, int blue = 0)
        : _hex(getHex(clamped(red), clamped(green), clamped(blue)))
    {
    }

    /// The channels are not clamped.
    static engine::Color getHex(int red, int green, int blue)
    {
        // Each channel must already lie within 0 to 255, or its bits run into its neighbour's: a
        // green of 256 would set the lowest bit of red.
        return static_cast<engine::Color>(red << 16 | green << 8 | blue);
    }

    int red() const { return static_cast<int>(_hex >> 16); }
    int green() const { return static_cast<int>(_hex >> 8 & CHANNEL_MAX); }
    int blue() const { return static_cast<int>(_hex & CHANNEL_MAX); }
    // Goes back through the constructor, so 300 is stored as 255.
    void setRed(int value) { *this = RGB(value, green(), blue()); }
    void setGreen(int value) { *this = RGB(red(), value, blue()); }
    void setBlue(int value) { *this = RGB(red(), green(), value); }

    engine::Color hex() const { return _hex; }
    void setHex(engine::Color hex) { _hex = hex; }

private:
    static constexpr int CHANNEL_MAX = 255;

    static int clamped(int channel) { return std::clamp(channel, 0, CHANNEL_MAX); }

    engine::Color _hex;
};

}
