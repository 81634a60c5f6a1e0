/*
 * Estimates the box that an SVG-like element covers without drawing it. The bare shape is measured
 * first, then widened for strokes and filters, and its corners are finally carried through the
 * element's transform. Groups repeat this for their children and join the results. Where an
 * element cannot be measured, the answer is `Extent::everything()`. An extent whose left lies
 * beyond its right counts as empty.
 */
#include "tools/bake/pictures/Extent.hpp"

#include "tools/bake/pictures/Shorthands.hpp"
#include "tools/bake/support/Angles.hpp"
#include "tools/bake/support/Error.hpp"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace bake {

namespace {

/// Reads the numbers of path data and transforms, which need no separator where a sign or a point can serve.
std::vector<double> numbersIn(std::string_view text)
{
    // from_chars stops at the first character that cannot continue a number, so "10-5.5.5" gives
    // 10, -5.5 and 0.5. Where no number starts, as at a comma or a plus sign, the position moves
    // on by one, which also guarantees that the loop ends.
    std::vector<double> numbers;
    for (const char* at = text.data(); at < text.data() + text.size();) {
        double number = 0;
        const auto [stop, error] = std::from_chars(at, text.data() + text.size(), number);
        if (error == std::errc()) {
            numbers.push_back(number);
        }
        at = std::max(stop, at + 1);
    }
    return numbers;
}

/// A curve stays among its control points, and an arc within its diameter of its start.
Extent pathExtent(std::string_view data)
{
    constexpr std::string_view COMMANDS = "MLTHVCSQAZmlthvcsqaz";
    constexpr size_t ARGUMENT_COUNTS[] = {2, 2, 2, 1, 1, 6, 4, 4, 7, 0};

    Extent extent;
    std::pair<double, double> pen;
    std::pair<double, double> start;
    for (size_t at = data.find_first_of(COMMANDS); at != std::string_view::npos;) {
        const size_t next = data.find_first_of(COMMANDS, at + 1);
        const std::vector<double> numbers = numbersIn(data.substr(at + 1, next - at - 1));
        // The lower-case commands repeat the order of the upper-case ones ten places later, so the
        // remainder finds the same count for both.
        const size_t count = ARGUMENT_COUNTS[COMMANDS.find(data[at]) % std::size(ARGUMENT_COUNTS)];
        const int command = std::toupper(data[at]);
        const bool isRelative = command != data[at];
        at = next;
        // This must come before the division below, because Z takes no arguments and its count is
        // 0.
        if (command == 'Z') {
            pen = start;
            continue;
        }
        if (numbers.size() % count != 0) {
            return Extent::everything();
        }
        for (size_t first = 0; first < numbers.size(); first += count) {
            // The start of the segment is copied because `pen` moves through every point below,
            // control points included, and ends on the last one. Relative points all count from
            // that start: from (10, 10), "q5 0 5 5" has its control point at (15, 10) and ends at
            // (15, 15).
            const auto [x, y] = pen;
            const auto [baseX, baseY] = isRelative ? pen : std::pair(0.0, 0.0);
            // An arc's first five numbers are its radii, rotation and flags, so its one point
            // starts at the sixth.
            for (size_t index = first + (command == 'A' ? 5 : 0); index < first + count; index += 2) {
                pen = command == 'H'   ? std::pair(baseX + numbers[index], y)
                      : command == 'V' ? std::pair(x, baseY + numbers[index])
                                       : std::pair(baseX + numbers[index], baseY + numbers[index + 1]);
                extent.include(Extent::about(pen.first, pen.second, 0, 0));
            }
            // Further pairs after an M are lines, so they leave the point to which Z returns
            // alone.
            if (command == 'M' && first == 0) {
                start = pen;
            } else if (command == 'A') {
                const double chord = std::hypot(pen.first - x, pen.second - y);
                // SVG enlarges radii that are too small to join both ends. With radii of 5 and a
                // chord of 30, the reach is therefore 30 and not 10.
                const double reach = std::max({2 * numbers[first], 2 * numbers[first + 1], chord});
                extent.include(Extent::about(x, y, reach, reach));
            } else if (command == 'S' || command == 'T') {
                // The hidden control point mirrors one that the box holds already.
                extent.include({2 * x - extent.right, 2 * y - extent.bottom, 2 * x - extent.left, 2 * y - extent.top});
            }
        }
    }
    return extent;
}

Extent textExtent(const Element& text)
{
    const double size = text.number("size");
    // A rough upper estimate: each byte counts as 1.1 times the size plus the spacing. Five
    // letters of size 20 give 110, and centred text then reaches 55 + 20 = 75 to each side. Any
    // other anchor reserves the full width on both sides, and an arc reserves the same reach
    // vertically.
    const double widest = (size * 1.1 + std::abs(text.number("spacing", 0))) * static_cast<double>(text.text.size());
    const double width = text.number("fit", 0) > 0 ? std::min(widest, text.number("fit")) : widest;
    const double reach = (text.get("anchor", "middle") == "middle" ? width / 2 : width) + size;
    return Extent::about(0, 0, reach, text.number("arc", 0) == 0 ? size : reach);
}

Extent bareExtent(const Element& element, const Surroundings& surroundings)
{
    const auto number = [&](std::string_view name) { return element.number(name, 0); };
    const std::string& tag = element.tag;
    if (tag == "rect") {
        return {number("x"), number("y"), number("x") + number("width"), number("y") + number("height")};
    }
    if (tag == "circle" || tag == "ellipse") {
        const double radius = std::max({number("r"), number("rx"), number("ry")});
        return Extent::about(number("cx"), number("cy"), radius, radius);
    }
    if (tag == "line") {
        // The second pair after M counts as a line, so path data covers this tag too, as it does
        // `points` below.
        return pathExtent(fmt::format("M{} {} {} {}", number("x1"), number("y1"), number("x2"), number("y2")));
    }
    if (tag == "path" || tag == "polygon" || tag == "polyline") {
        return pathExtent(element.get("d", "M" + element.get("points", "")));
    }
    if (tag == "text") {
        return textExtent(element);
    }
    if (tag == "icon") {
        return Extent::about(0, 0, number("size") * 0.6, number("size") * 0.6);
    }
    if (tag == "copy") {
        return surroundings.frameOfCopy(element);
    }
    // The first child alone sets the box. An empty `<clip>` falls through to everything.
    if (tag == "clip" && !element.children.empty()) {
        return outerExtent(element.children.front(), surroundings);
    }
    if (tag == "g") {
        Extent extent;
        for (const Element& child : element.children) {
            extent.include(outerExtent(child, surroundings));
        }
        return extent;
    }
    return Extent::everything();
}

/// None for a transform other than those that `<g>` has attributes for.
std::optional<cairo_matrix_t> matrixOf(const Element& element)
{
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    // cairo puts each new step before the earlier ones, as SVG does, where the rightmost transform
    // acts on the point first. The steps can thus be applied in written order.
    for (const std::string& step : words(transformOf(element))) {
        // The limit keeps `substr` in range when a step has no bracket. Such a step yields no
        // numbers and ends in the last branch.
        const std::vector<double> numbers = numbersIn(step.substr(std::min(step.find('('), step.size())));
        const bool fits = numbers.size() == 1 || numbers.size() == 2;
        if (fits && step.starts_with("translate(")) {
            cairo_matrix_translate(&matrix, numbers[0], numbers.size() == 2 ? numbers[1] : 0);
        } else if (fits && step.starts_with("scale(")) {
            // A single number is both front and back, so it scales both axes.
            cairo_matrix_scale(&matrix, numbers.front(), numbers.back());
        } else if (numbers.size() == 1 && step.starts_with("rotate(")) {
            cairo_matrix_rotate(&matrix, radians(numbers[0]));
        } else {
            return std::nullopt;
        }
    }
    return matrix;
}

}

Extent Extent::about(double x, double y, double reachX, double reachY)
{
    return {x - reachX, y - reachY, x + reachX, y + reachY};
}

void Extent::include(const Extent& other)
{
    *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
             std::max(bottom, other.bottom)};
}

Extent Extent::grown(double margin) const
{
    return {left - margin, top - margin, right + margin, bottom + margin};
}

std::string Extent::attributes() const
{
    // Rounds outwards to whole units after cutting at FAR: a box from 2.4 to 7.1 gets x = 2 and a
    // width of 8 - 2 = 6. The size is never less than 1.
    const double x = std::floor(std::max(left, -FAR));
    const double y = std::floor(std::max(top, -FAR));
    return fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", x, y,
                       std::max(std::ceil(std::min(right, FAR)) - x, 1.0),
                       std::max(std::ceil(std::min(bottom, FAR)) - y, 1.0));
}

Extent innerExtent(const Element& element, Surroundings surroundings)
{
    try {
        // `surroundings` is a copy, so the stroke width set here reaches the children but not the
        // siblings. A group adds no stroke margin itself, since its children have already added
        // theirs.
        surroundings.strokeWidth = element.number("stroke-width", surroundings.strokeWidth);
        // A mitred corner reaches twice the stroke's width.
        double margin = element.tag == "g" ? 0 : 2 * surroundings.strokeWidth;
        for (const std::string& filter : words(element.get("filter", ""))) {
            // A filter of unknown reach widens the box by FAR, which makes `outerExtent` answer
            // with everything.
            margin += filterReach(filter).value_or(Extent::FAR);
        }
        return element.find("style") ? Extent::everything() : bareExtent(element, surroundings).grown(margin);
    } catch (const Error&) {
        // SVG also has lengths with units. Real mistakes are reported when the tag is written.
        return Extent::everything();
    }
}

Extent outerExtent(const Element& element, const Surroundings& surroundings)
{
    const Extent inner = innerExtent(element, surroundings);
    if (inner.left > inner.right) {
        return {};
    }
    const auto matrix = matrixOf(element);
    // A box this large stands for no limit and must not be transformed: a scale of 0.1 would
    // shrink it to a limit that means nothing.
    if (!matrix || inner.right - inner.left >= Extent::FAR) {
        return Extent::everything();
    }
    Extent outer;
    // The corner's low bit picks left or right, the high bit top or bottom. All four are needed
    // because a rotation can make any of them the outermost: a 10 by 10 square at the origin,
    // turned by 45 degrees, spans about -7.1 to 7.1 across and 0 to 14.1 down.
    for (int corner = 0; corner < 4; ++corner) {
        double x = corner % 2 ? inner.right : inner.left;
        double y = corner / 2 ? inner.bottom : inner.top;
        cairo_matrix_transform_point(&*matrix, &x, &y);
        outer.include(Extent::about(x, y, 0, 0));
    }
    return outer;
}

}
