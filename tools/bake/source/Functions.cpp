/*
 * Holds the table of functions that expressions can call, and the one entry point that looks them
 * up by name. callFunction checks the number of arguments before the call, which is why the
 * functions index into them without checking. Short functions stand in the table as lambdas,
 * longer ones above it.
 */
#include "tools/bake/source/Functions.hpp"

#include "tools/bake/pictures/Colour.hpp"
#include "tools/bake/pictures/Typesetter.hpp"
#include "tools/bake/support/Angles.hpp"
#include "tools/bake/support/Bytes.hpp"
#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Text.hpp"

#include <glib.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

using Arguments = const std::vector<Value>&;

/// A number between the first two arguments that depends on nothing but the arguments.
Value random(Arguments arguments)
{
    std::string seed;
    for (const Value& argument : arguments) {
        // The space keeps arguments apart, so that 1 and 23 make another seed than 12 and 3.
        // Arguments after the first two only vary the seed, which gives different numbers within
        // the same range.
        seed += argument.text() + " ";
    }
    // Eight hexadecimal digits are 32 bits, so the share runs from 0 to just below 1. Digits
    // 80000000 give 0.5, which between 10 and 20 is 15.
    const double share = static_cast<double>(std::stoul(digest(seed).substr(0, 8), nullptr, 16)) / 0x1p32;
    return std::lerp(arguments[0].number(), arguments[1].number(), share);
}

Value pick(Arguments arguments)
{
    const Texts choices = words(arguments[1].text());
    if (choices.empty()) {
        throw Error("there is nothing to pick from");
    }
    // Counts from 0 and wraps around: with three choices, 4 picks the one at 1. The sign is
    // dropped, so -1 picks the same as 1.
    const double turn = std::fmod(std::abs(std::floor(toNumber(arguments[0].text()))), choices.size());
    return choices[static_cast<size_t>(turn)];
}

Value character(Arguments arguments)
{
    constexpr double LAST_CODE = 0x10FFFF;
    const double code = std::clamp(toNumber(arguments[0].text()), 0.0, LAST_CODE);
    // g_unichar_to_utf8 writes up to six bytes without a terminator, so the string takes its
    // length from the return value.
    char bytes[6];
    return std::string(bytes, g_unichar_to_utf8(static_cast<gunichar>(code), bytes));
}

Value blend(const Value& from, const std::string& to, const Value& share)
{
    return Colour::parse(from.text()).mixed(Colour::parse(to), share.number()).hex();
}

Value withAlpha(Arguments arguments)
{
    Colour colour = Colour::parse(arguments[0].text());
    // Replaces whatever alpha the colour had; the two are not multiplied.
    colour.alpha = arguments[1].number();
    return colour.hex();
}

Value measure(Arguments arguments)
{
    return textWidth(arguments[0].text(), {.font = arguments[1].text(), .size = arguments[2].number()});
}

// `argumentCount` is the exact number, or the least one when `takesMore` is set.
struct Function {
    std::string_view name;
    size_t argumentCount;
    Value (*call)(Arguments);
    bool takesMore = false;
};

// The first match by name is called. "atan2" takes y before x and returns degrees. "pad" fills up
// with zeros on the left, so the text 7 at width 3 becomes 007, while a text that is already
// longer stays whole.
constexpr Function FUNCTIONS[] = {
    {"sin", 1, [](Arguments a) { return Value(std::sin(radians(a[0].number()))); }},
    {"cos", 1, [](Arguments a) { return Value(std::cos(radians(a[0].number()))); }},
    {"atan2", 2, [](Arguments a) { return Value(degrees(std::atan2(a[0].number(), a[1].number()))); }},
    {"sqrt", 1, [](Arguments a) { return Value(std::sqrt(a[0].number())); }},
    {"pow", 2, [](Arguments a) { return Value(std::pow(a[0].number(), a[1].number())); }},
    {"abs", 1, [](Arguments a) { return Value(std::abs(a[0].number())); }},
    {"floor", 1, [](Arguments a) { return Value(std::floor(a[0].number())); }},
    {"ceil", 1, [](Arguments a) { return Value(std::ceil(a[0].number())); }},
    {"round", 1, [](Arguments a) { return Value(std::round(a[0].number())); }},
    {"min", 2, [](Arguments a) { return Value(std::min(a[0].number(), a[1].number())); }},
    {"max", 2, [](Arguments a) { return Value(std::max(a[0].number(), a[1].number())); }},
    {"lerp", 3, [](Arguments a) { return Value(std::lerp(a[0].number(), a[1].number(), a[2].number())); }},
    {"random", 3, random, true},
    {"pick", 2, pick},
    {"pad", 2,
     [](Arguments a) { return Value(fmt::format("{:0>{}}", a[0].text(), std::abs(std::lround(a[1].number())))); }},
    {"char", 1, character},
    {"mix", 3, [](Arguments a) { return blend(a[0], a[1].text(), a[2]); }},
    {"lighter", 2, [](Arguments a) { return blend(a[0], "#fff", a[1]); }},
    {"darker", 2, [](Arguments a) { return blend(a[0], "#0c0418", a[1]); }},
    {"alpha", 2, withAlpha},
    {"textWidth", 3, measure},
};

}

Value callFunction(std::string_view name, const std::vector<Value>& arguments)
{
    for (const Function& function : FUNCTIONS) {
        if (function.name != name) {
            continue;
        }
        if (arguments.size() < function.argumentCount ||
            (arguments.size() > function.argumentCount && !function.takesMore)) {
            throw Error("{}() takes {} arguments", name, function.argumentCount);
        }
        return function.call(arguments);
    }
    throw Error("unknown function \"{}\"", name);
}

}
