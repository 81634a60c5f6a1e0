#include "tools/bake/pictures/Shorthands.hpp"

#include "tools/bake/pictures/Colour.hpp"
#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Text.hpp"

namespace bake {

namespace {

struct Gradient {
    std::string_view name;
    std::string_view tag;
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
    std::string_view defaults;
    std::string_view steps;
};

constexpr Filter FILTERS[] = {
    {"blur", "4", R"(<feGaussianBlur stdDeviation="$1"/>)"},
    {"shadow", "3, 4, #00000080",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1"/><feOffset dy="$2" result="shape"/>
        <feFlood flood-color="$3"/><feComposite operator="in" in2="shape"/>
        <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)"},
    {"glow", "6, #ffd84a",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1" result="shape"/>
        <feFlood flood-color="$2"/><feComposite operator="in" in2="shape" result="light"/>
        <feMerge><feMergeNode in="light"/><feMergeNode in="light"/><feMergeNode in="SourceGraphic"/></feMerge>)"},
    {"outline", "3, #fff",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1"/>
        <feComponentTransfer result="shape"><feFuncA type="linear" slope="12" intercept="-1.4"/></feComponentTransfer>
        <feFlood flood-color="$2"/><feComposite operator="in" in2="shape"/>
        <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)"},
    {"inset", "3, 3, #00000099",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1"/><feOffset dy="$2" result="shape"/>
        <feFlood flood-color="$3"/><feComposite operator="out" in2="shape"/>
        <feComposite operator="atop" in2="SourceGraphic"/>)"},
    {"bevel", "2, #ffffffc0, #20082080",
     R"(<feGaussianBlur in="SourceAlpha" stdDeviation="$1" result="soft"/>
        <feOffset dy="-$1" result="raised"/><feOffset in="soft" dy="$1" result="lowered"/>
        <feComposite in="soft" in2="raised" operator="arithmetic" k2="2" k3="-2" result="lower"/>
        <feComposite in="soft" in2="lowered" operator="arithmetic" k2="2" k3="-2" result="upper"/>
        <feFlood flood-color="$3"/><feComposite operator="in" in2="lower"/>
        <feComposite operator="atop" in2="SourceGraphic" result="shaded"/>
        <feFlood flood-color="$2"/><feComposite operator="in" in2="upper"/>
        <feComposite operator="atop" in2="shaded"/>)"},
    {"tint", "#fff", R"(<feFlood flood-color="$1"/><feComposite operator="atop" in2="SourceGraphic"/>)"},
    {"hue", "180", R"(<feColorMatrix type="hueRotate" values="$1"/>)"},
    {"saturate", "0", R"(<feColorMatrix type="saturate" values="$1"/>)"},
    {"grain", ".05, .35",
     R"(<feTurbulence type="fractalNoise" baseFrequency="$1" numOctaves="3"/>
        <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  3 0 0 0 -1.1"/>
        <feComponentTransfer><feFuncA type="linear" slope="$2"/></feComponentTransfer>
        <feComposite operator="atop" in2="SourceGraphic"/>)"},
    {"rough", "6, .04",
     R"(<feTurbulence type="fractalNoise" baseFrequency="$2" numOctaves="2" result="noise"/>
        <feDisplacementMap in="SourceGraphic" in2="noise" scale="$1" xChannelSelector="R" yChannelSelector="G"/>)"},
};

/// Each stop is a colour and, unless the stops are evenly spaced, its offset.
std::string gradientMarkup(const Gradient& gradient, const Texts& stops)
{
    if (stops.size() < 2) {
        throw Error("a gradient needs two colours");
    }
    std::string markup;
    for (size_t index = 0; index < stops.size(); ++index) {
        const Texts parts = split(stops[index], ' ');
        const double evenly = static_cast<double>(index) / static_cast<double>(stops.size() - 1);
        markup +=
            fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                        toText(parts.size() > 1 ? toNumber(parts.back()) : evenly), Colour::parse(parts.front()).hex());
    }
    return fmt::format("<{0} {1}>{2}</{0}>", gradient.tag, gradient.geometry, markup);
}

std::string filterMarkup(const Filter& filter, const Texts& arguments)
{
    const Texts defaults = split(filter.defaults, ',');
    if (arguments.size() > defaults.size()) {
        throw Error("too many arguments");
    }
    std::string steps(filter.steps);
    for (size_t index = 0; index < defaults.size(); ++index) {
        std::string value = index < arguments.size() && !arguments[index].empty() ? arguments[index] : defaults[index];
        if (defaults[index].starts_with('#')) {
            value = Colour::parse(value).hex();
        } else {
            for (const std::string& number : words(value)) {
                toNumber(number);
            }
        }
        steps = replaced(std::move(steps), fmt::format("${}", index + 1), value);
    }
    // The region covers any picture: one that follows the shape would cut off a wide glow and lose a straight line.
    return fmt::format(R"(<filter filterUnits="userSpaceOnUse" x="-9000" y="-9000" width="18000" height="18000" )"
                       R"(color-interpolation-filters="sRGB">{}</filter>)",
                       steps);
}

}

std::optional<std::string> expandShorthand(std::string_view call)
{
    const size_t open = call.find('(');
    if (open == std::string_view::npos || !call.ends_with(')')) {
        return std::nullopt;
    }
    const std::string_view name = call.substr(0, open);
    const Texts arguments = split(call.substr(open + 1, call.size() - open - 2), ',');
    for (const Gradient& gradient : GRADIENTS) {
        if (gradient.name == name) {
            return within(call, [&] { return gradientMarkup(gradient, arguments); });
        }
    }
    for (const Filter& filter : FILTERS) {
        if (filter.name == name) {
            return within(call, [&] { return filterMarkup(filter, arguments); });
        }
    }
    return std::nullopt;
}

}
