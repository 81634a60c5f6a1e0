/*
 * Expands short calls into SVG gradients and filters by way of two tables of templates. A call is
 * split into a name and arguments, and the name picks the row. For a filter the arguments are then
 * checked, filled up with defaults and put into the steps. A filter's reach is worked out from the
 * same completed arguments, so that measuring and markup start from equal values. The transform of
 * a tag is put together here too, from its separate placing attributes.
 */
#include "tools/bake/pictures/Shorthands.hpp"

#include "tools/bake/pictures/Colour.hpp"
#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Text.hpp"

#include <cmath>

namespace bake {

namespace {

struct Gradient {
    std::string_view name;
    std::string_view tag;
    // Coordinates left out take SVG's defaults. `down` therefore starts at 0, 0 and runs from the
    // top of the shape's box to its bottom.
    std::string_view geometry;
};

constexpr Gradient GRADIENTS[] = {
    {"down", "linearGradient", R"(x2="0" y2="1")"},
    {"across", "linearGradient", R"(x2="1" y2="0")"},
    {"slant", "linearGradient", R"(x2="1" y2="1")"},
    {"radial", "radialGradient", R"(r=".5")"},
    {"sphere", "radialGradient", R"(cx=".38" cy=".28" r=".8")"},
};

/// `$1`, `$2` and so on in the steps stand for the arguments.
struct Filter {
    std::string_view name;
    /// How far it spreads, as a multiple of its first argument.
    double spread;
    // Separated by commas. Their number is also the most arguments a call may have, and a default
    // that starts with `#` marks its argument as a colour.
    std::string_view defaults;
    std::string_view steps;
};

constexpr Filter FILTERS[] = {
    {"blur", 3, "4", R"(<feGaussianBlur stdDeviation="$1"/>)"},
    {"shadow", 3, "3, 4, #00000080",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1"/><feOffset dy="$2" result="shape"/>
        <feFlood flood-color="$3"/><feComposite operator="in" in2="shape"/>
        <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)"},
    {"glow", 3, "6, #ffd84a",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1" result="shape"/>
        <feFlood flood-color="$2"/><feComposite operator="in" in2="shape" result="light"/>
        <feMerge><feMergeNode in="light"/><feMergeNode in="light"/><feMergeNode in="SourceGraphic"/></feMerge>)"},
    {"outline", 3, "3, #fff",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1"/>
        <feComponentTransfer result="shape"><feFuncA type="linear" slope="12" intercept="-1.4"/></feComponentTransfer>
        <feFlood flood-color="$2"/><feComposite operator="in" in2="shape"/>
        <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)"},
    {"inset", 4, "3, 3, #00000099",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1"/><feOffset dy="$2" result="shape"/>
        <feFlood flood-color="$3"/><feComposite operator="out" in2="shape"/>
        <feComposite operator="atop" in2="SourceGraphic"/>)"},
    {"bevel", 4, "2, #ffffffc0, #20082080",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1" result="soft"/>
        <feOffset dy="-$1" result="raised"/><feOffset in="soft" dy="$1" result="lowered"/>
        <feComposite in="soft" in2="raised" operator="arithmetic" k2="2" k3="-2" result="lower"/>
        <feComposite in="soft" in2="lowered" operator="arithmetic" k2="2" k3="-2" result="upper"/>
        <feFlood flood-color="$3"/><feComposite operator="in" in2="lower"/>
        <feComposite operator="atop" in2="SourceGraphic" result="shaded"/>
        <feFlood flood-color="$2"/><feComposite operator="in" in2="upper"/>
        <feComposite operator="atop" in2="shaded"/>)"},
    {"tint", 0, "#fff", R"(<feFlood flood-color="$1"/><feComposite operator="atop" in2="SourceGraphic"/>)"},
    {"hue", 0, "180", R"(<feColorMatrix type="hueRotate" values="$1"/>)"},
    {"saturate", 0, "0", R"(<feColorMatrix type="saturate" values="$1"/>)"},
    {"grain", 0, ".05, .35",
     R"(<feTurbulence type="fractalNoise" baseFrequency="$1" numOctaves="3"/>
        <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  3 0 0 0 -1.1"/>
        <feComponentTransfer><feFuncA type="linear" slope="$2"/></feComponentTransfer>
        <feComposite operator="atop" in2="SourceGraphic"/>)"},
    {"rough", 1, "6, .04",
     R"(<feTurbulence type="fractalNoise" baseFrequency="$2" numOctaves="2" result="noise"/>
        <feDisplacementMap in="SourceGraphic" in2="noise" scale="$1" xChannelSelector="R" yChannelSelector="G"/>)"},
};

/// Each stop is a colour and, unless the stops are evenly spaced, its offset.
std::string gradientMarkup(const Gradient& gradient, const Texts& stops)
{
    // A single stop would also make the even spacing below divide zero by zero.
    if (stops.size() < 2) {
        throw Error("a gradient needs two colours");
    }
    std::string markup;
    for (size_t index = 0; index < stops.size(); ++index) {
        const Texts parts = split(stops[index], ' ');
        // Three stops fall at 0, 0.5 and 1. The place is counted over all stops, including those
        // that name their own offset.
        const double evenly = static_cast<double>(index) / static_cast<double>(stops.size() - 1);
        markup +=
            fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                        toText(parts.size() > 1 ? toNumber(parts.back()) : evenly), Colour::parse(parts.front()).hex());
    }
    return fmt::format("<{0} {1}>{2}</{0}>", gradient.tag, gradient.geometry, markup);
}

struct Call {
    std::string name;
    Texts arguments;
};

// Text that is not of the form `name(...)` gives an empty name. That matches no row in either
// table, so callers need no check of their own.
Call parseCall(std::string_view text)
{
    const size_t open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')')) {
        return {};
    }
    // The 2 stands for the two brackets: `blur(4)` has 7 characters and its bracket at 4, which
    // leaves 7 - 4 - 2 = 1 for the argument.
    return {std::string(text.substr(0, open)), split(text.substr(open + 1, text.size() - open - 2), ',')};
}

/// The checked arguments, with defaults for those left out.
Texts completed(const Filter& filter, Texts arguments)
{
    const Texts defaults = split(filter.defaults, ',');
    if (arguments.size() > defaults.size()) {
        throw Error("too many arguments");
    }
    // Arguments left out become empty strings, and the loop fills any empty one with its default.
    arguments.resize(defaults.size());
    for (size_t index = 0; index < defaults.size(); ++index) {
        std::string& argument = arguments[index];
        if (argument.empty()) {
            argument = defaults[index];
        } else if (defaults[index].starts_with('#')) {
            argument = Colour::parse(argument).hex();
        } else {
            // The numbers are converted only as a check, and the text is kept as written. One
            // argument may hold several, such as a blur's two deviations.
            for (const std::string& number : words(argument)) {
                toNumber(number);
            }
        }
    }
    return arguments;
}

std::string filterMarkup(const Filter& filter, const Texts& arguments, const Extent& extent)
{
    std::string steps(filter.steps);
    for (size_t index = 0; index < arguments.size(); ++index) {
        steps = replaced(std::move(steps), fmt::format("${}", index + 1), arguments[index]);
    }
    // The extent is in the tag's own coordinates, hence `userSpaceOnUse`. SVG filters work in
    // linear RGB unless told otherwise, which would shift the colours.
    return fmt::format(R"(<filter filterUnits="userSpaceOnUse" {} color-interpolation-filters="sRGB">{}</filter>)",
                       extent.attributes(), steps);
}

}

// Only filters use the extent, since a gradient's geometry is relative to the shape it fills.
std::optional<std::string> expandShorthand(std::string_view call, const Extent& extent)
{
    const Call parsed = parseCall(call);
    for (const Gradient& gradient : GRADIENTS) {
        if (gradient.name == parsed.name) {
            return within(call, [&] { return gradientMarkup(gradient, parsed.arguments); });
        }
    }
    for (const Filter& filter : FILTERS) {
        if (filter.name == parsed.name) {
            return within(call, [&] { return filterMarkup(filter, completed(filter, parsed.arguments), extent); });
        }
    }
    return std::nullopt;
}

std::optional<double> filterReach(std::string_view call)
{
    const Call parsed = parseCall(call);
    for (const Filter& filter : FILTERS) {
        if (filter.name == parsed.name) {
            const Texts arguments = completed(filter, parsed.arguments);
            // A second argument that is no number, such as the colour of `glow`, adds nothing.
            const double offset = arguments.size() > 1 ? std::abs(parseNumber(arguments[1]).value_or(0)) : 0;
            double size = 0;
            for (const std::string& word : words(arguments[0])) {
                size = std::max(size, std::abs(parseNumber(word).value_or(0)));
            }
            // `shadow(3, 4)` reaches 3 * 3 + 4 + 1 = 14. Where the first argument holds several
            // numbers, the largest counts.
            return filter.spread * size + offset + 1;
        }
    }
    return std::nullopt;
}

std::string transformOf(const Element& element)
{
    static const Texts OWN_TAGS = words("g text icon copy clip");
    // On other tags `x` and `y` keep their SVG meaning, so only the `transform` they carry is
    // returned.
    if (!contains(OWN_TAGS, element.tag)) {
        return element.get("transform", "");
    }
    const Texts scale = words(element.get("scale", "1"));
    if (scale.empty() || scale.size() > 2) {
        throw Error("\"scale\" at {} takes one or two numbers", element.origin);
    }
    // SVG applies the rightmost part first: the tag's own `transform`, then scale, turn and shift,
    // so `x` and `y` are neither scaled nor turned. A single scale is both front and back, and `2`
    // becomes `scale(2 2)`.
    return fmt::format("translate({} {}) rotate({}) scale({} {}) {}", element.number("x", 0), element.number("y", 0),
                       element.number("rotate", 0), toNumber(scale.front()), toNumber(scale.back()),
                       element.get("transform", ""));
}

}
