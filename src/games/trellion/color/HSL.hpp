#pragma once

#include "games/trellion/color/RGB.hpp"

namespace reelhaven {

/// A colour as a hue in degrees, and a saturation and a luminance from 0 to 1.
class HSL {
public:
    explicit HSL(double hue = 0, double saturation = 1, double luminance = 0.5);

    static engine::Color getHex(double hue, double saturation, double luminance);
    static RGB getRGB(double hue, double saturation, double luminance);

    double hue() const { return _hue; }
    double saturation() const { return _saturation; }
    double luminance() const { return _luminance; }

    /// Wraps around by one turn at most.
    void setHue(double hue);
    void setSaturation(double saturation) { _saturation = std::clamp(saturation, 0.0, 1.0); }
    void setLuminance(double luminance) { _luminance = std::clamp(luminance, 0.0, 1.0); }

    RGB toRGB() const;
    engine::Color toHex() const { return toRGB().hex(); }

private:
    double _hue = 0;
    double _saturation = 0;
    double _luminance = 0;
};

}
