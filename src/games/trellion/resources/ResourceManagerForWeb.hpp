#pragma once

#include "engine/core/Text.hpp"
#include "games/trellion/resources/IResourceManager.hpp"

namespace reelhaven {

/// Passes paths through, mending the doubled slash that a content URL may leave.
class ResourceManagerForWeb final : public IResourceManager {
public:
    std::string getResource(const std::string& path) const override
    {
        return engine::replaceFirst(path, "client-content//", "client-content/");
    }
};

}
