/*
 * Turns a text of timed keys into a number for any moment. The constructor cuts the text at
 * commas, and `parseKey` reads each piece and looks its ease up in `FAMILIES`, so a malformed key
 * fails while the track is built. Afterwards `at` finds the keys on either side of a moment and
 * blends their values by the eased progress between them.
 */
#include "tools/bake/source/Track.hpp"

#include "tools/bake/support/Angles.hpp"
#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

double bounce(double progress)
{
    // Each arc is a parabola: where it ends, where it peaks, and how high, counted from the far end.
    constexpr double ARCS[][3] = {{1, 0, 1}, {2, 1.5, 0.25}, {2.5, 2.25, 0.0625}, {3, 2.625, 0.015625}};
    const double at = (1 - progress) * 2.75;
    // Only the first three arcs are searched, since a miss yields `ARCS + 3`, which is the fourth.
    // At progress 0, `at` is 2.75 and 0.015625 - 0.125 * 0.125 gives exactly 0.
    const auto* arc = *std::find_if(ARCS, ARCS + 3, [&](const double* candidate) { return at < candidate[0]; });
    return arc[2] - (at - arc[1]) * (at - arc[1]);
}

// Without the guard the curve would start near -0.0005 instead of 0.
double elastic(double progress)
{
    constexpr double PERIOD = 0.3;
    return progress <= 0 ? 0 : std::exp2(10 * (progress - 1)) * std::cos(radians(360 * (progress - 1) / PERIOD));
}

/// Each curve is its family's "In" form. The other two forms are mirrored from it.
struct Family {
    std::string_view name;
    double (*curve)(double);
};

constexpr Family FAMILIES[] = {
    {"linear", [](double p) { return p; }},
    {"step", [](double p) { return p < 1 ? 0.0 : 1.0; }},
    {"sine", [](double p) { return 1 - std::cos(radians(90 * p)); }},
    {"quad", [](double p) { return p * p; }},
    {"cubic", [](double p) { return p * p * p; }},
    {"back", [](double p) { return p * p * (2.70158 * p - 1.70158); }},
    {"elastic", elastic},
    {"bounce", bounce},
};

/// The short names of the eases that are wanted most.
std::string fullName(const std::string& ease)
{
    constexpr std::pair<std::string_view, const char*> SHORT_NAMES[] = {
        {"linear", "linearIn"}, {"step", "stepIn"}, {"in", "quadIn"}, {"out", "quadOut"}, {"inOut", "sineInOut"}};
    for (const auto& [shortName, name] : SHORT_NAMES) {
        if (ease == shortName) {
            return name;
        }
    }
    return ease;
}

}

double parseTime(const std::string& text, double span)
{
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * span / 100 : toNumber(text);
}

Track::Track(std::string_view text, double span)
{
    // A plain "5" becomes the key "0:5", whose value then holds at every moment.
    const bool isConstant = text.find(':') == std::string_view::npos;
    for (const std::string& key : split(text, ',')) {
        _keys.push_back(parseKey(isConstant ? "0:" + key : key, span));
    }
    if (!std::is_sorted(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; })) {
        throw Error("the keys of \"{}\" are out of order", text);
    }
}

Track::Key Track::parseKey(const std::string& text, double span)
{
    const Texts halves = split(text, ':');
    const Texts parts = words(halves.back());
    if (halves.size() != 2 || parts.empty() || parts.size() > 2) {
        throw Error("\"{}\" is not of the form \"time:value ease\"", text);
    }
    const std::string ease = fullName(parts.size() == 2 ? parts[1] : "linear");
    constexpr std::pair<const char*, Key::Side> SIDES[] = {
        {"In", Key::Side::In}, {"Out", Key::Side::Out}, {"InOut", Key::Side::Both}};
    for (const Family& family : FAMILIES) {
        for (const auto& [suffix, side] : SIDES) {
            if (ease == std::string(family.name) + suffix) {
                return {parseTime(halves[0], span), toNumber(parts[0]), family.curve, side};
            }
        }
    }
    throw Error("unknown ease \"{}\"", ease);
}

double Track::Key::eased(double progress) const
{
    // With quad, `Both` gives 0.125 at progress 0.25 and 0.875 at 0.75, while `Out` gives 0.75 at
    // 0.5.
    if (side == Side::Both) {
        return progress < 0.5 ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
    }
    return side == Side::In ? curve(progress) : 1 - curve(1 - progress);
}

double Track::at(double time) const
{
    // `split` returns at least one piece, so there is a first key to fall back on before its time.
    const auto next = std::find_if(_keys.begin(), _keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.value;
    }
    // The divisor is above zero even where keys share a time, because `next->time > time >=
    // last.time`. For "0:1, 200:3" at 50 the progress is 0.25 and the result 1.5. Eases such as
    // back leave the range 0 to 1, and `std::lerp` then overshoots the values.
    return std::lerp(last.value, next->value, next->eased((time - last.time) / (next->time - last.time)));
}

}
