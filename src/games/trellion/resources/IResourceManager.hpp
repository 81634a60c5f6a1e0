#pragma once

#include <string>

namespace reelhaven {

/// Turns the path of an asset file into what the loader accepts.
class IResourceManager {
public:
    virtual ~IResourceManager() = default;

    virtual std::string getResource(const std::string& path) const = 0;
};

}
