#pragma once

#include <functional>
#include <vector>

namespace bake {

using Jobs = std::vector<std::function<void()>>;

/// Runs every job, on all cores. When some fail, one error tells of them in the order of the jobs.
void runAll(const Jobs& jobs);

}
