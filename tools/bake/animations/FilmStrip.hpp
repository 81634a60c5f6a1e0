#pragma once

#include "tools/bake/animations/AnimationFile.hpp"
#include "tools/bake/pictures/Atlas.hpp"
#include "tools/bake/pictures/Painter.hpp"

namespace bake {

/// One strip for each animation of the file: evenly spaced moments side by side, with a cross at the origin.
std::vector<Sprite> filmStrips(const AnimationFile& file, const Painter& painter);

}
