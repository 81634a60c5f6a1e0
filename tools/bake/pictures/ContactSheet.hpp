#pragma once

#include "tools/bake/pictures/Atlas.hpp"

namespace bake {

/// The sprites in rows, each on a patch that shows its frame and over its name, on as many pages as they need.
std::vector<Image> contactSheets(const std::vector<Sprite>& sprites);

}
