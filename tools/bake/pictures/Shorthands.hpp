#pragma once

#include <optional>
#include <string>

namespace bake {

/// The gradient or filter element that a call such as `down(#fff, #000)` or `shadow(3, 4)` stands for.
/// None when the text is no such call.
std::optional<std::string> expandShorthand(std::string_view call);

}
