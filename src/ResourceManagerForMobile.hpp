#pragma once

#include "games/trellion/resources/IResourceManager.hpp"

namespace reelhaven {

/// Names files inside the application's package, which is where the loader looks for a relative path.
class ResourceManagerForMobile final : public IResourceManager {
public:
    std::string getResource(const std::string& path) const override { return path; }
};

}
