#pragma once

#include "tools/bake/pictures/Catalogue.hpp"
#include "tools/bake/pictures/Icons.hpp"

namespace bake {

/// The picture as a standard SVG document. It holds all that the picture needs and nothing else, so it changes only
/// when the picture does.
std::string writeSvg(const Picture& picture, const Catalogue& catalogue, const Icons& icons);

}
