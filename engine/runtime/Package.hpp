#pragma once

#include "engine/core/Promise.hpp"

#include <string>

namespace engine {

/// The files that were installed with the application. Paths are relative to it, as in "assets/loader.png".
class Package {
public:
    virtual ~Package() = default;

    /// The file's bytes, never inside the call. Fails with an Error that names the path.
    virtual Promise<std::string> load(Lifetime& owner, const std::string& path) = 0;
};

}
