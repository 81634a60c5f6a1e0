#pragma once

#include "tools/bake/Studio.hpp"

namespace bake {

/// Makes `folder` hold exactly the assets that the sources describe. Files that are right already are not touched.
void bakeAssets(const Settings& settings, const Path& folder);

}
