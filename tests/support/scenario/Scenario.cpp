/*
 * Seeds runtime and server alike, and ends `owner` while the scenario's members still exist.
 */
#include "tests/support/scenario/Scenario.hpp"

namespace testing_support {

Scenario::Scenario(std::uint64_t seed)
    : runtime(seed)
    , server({.seed = seed, .assetsFolder = runtime.package.folder().locate("assets")})
{
}

Scenario::~Scenario()
{
    owner.end();
}

}
