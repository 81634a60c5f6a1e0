#pragma once

#include "tools/bake/pictures/Extent.hpp"

namespace bake {

/// The gradient or filter element that a call such as `down(#fff, #000)` or `shadow(3, 4)` stands for.
/// None when the text is no such call.
std::optional<std::string> expandShorthand(std::string_view call, const Extent& extent);

/// How far beyond a shape a filter's call paints. None when the text is no such call.
std::optional<double> filterReach(std::string_view call);

/// A tag's whole SVG transform, with the `x`, `y`, `rotate` and `scale` that the tags of our own may have.
std::string transformOf(const Element& element);

}
