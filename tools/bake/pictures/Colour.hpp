#pragma once

#include <string>

namespace bake {

/// A straight-alpha colour with channels from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// Reads #rgb, #rgba, #rrggbb and #rrggbbaa.
    static Colour parse(std::string_view text);

    Colour mixed(const Colour& other, double share) const;
    std::string hex() const;
};

}
