#pragma once

#include "tools/bake/Studio.hpp"

namespace bake {

/// Writes contact sheets and film strips into `folder` and returns their paths: for each of the source `files`, or,
/// when none is given, for every atlas and every animation source.
std::vector<Path> writePreviews(const Settings& settings, const std::vector<Path>& files, const Path& folder);

}
