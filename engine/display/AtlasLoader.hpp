#pragma once

#include "engine/core/Promise.hpp"
#include "engine/display/TextureAtlas.hpp"

namespace engine {

class Gpu;
class Package;

/// Loads packaged atlases. An atlas that is still in use is handed out again, so loading it twice costs no memory.
class AtlasLoader {
public:
    AtlasLoader(Gpu& gpu, Package& package);

    /// Never answers inside the call. Fails with an Error that names the file.
    Promise<TextureAtlasPtr> load(const std::string& picturePath, const std::string& descriptionPath);

private:
    Gpu& _gpu;
    Package& _package;
    std::map<std::string, std::weak_ptr<const TextureAtlas>> _loaded;
    Lifetime _lifetime;
};

}
