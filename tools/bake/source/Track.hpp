#pragma once

#include "tools/bake/support/Text.hpp"

namespace bake {

/// Milliseconds, or a percentage of `span`.
double parseTime(const std::string& text, double span);

/// A number over time: a constant, or keys such as "0:1, 200:1.3 backOut, 100%:1". An ease shapes the way to its key.
class Track {
public:
    Track(std::string_view text, double span);

    double at(double time) const;

private:
    struct Key {
        double time;
        double value;
        double (*curve)(double);
        enum class Side { In, Out, Both } side;

        double eased(double progress) const;
    };

    static Key parseKey(const std::string& text, double span);

    std::vector<Key> _keys;
};

}
