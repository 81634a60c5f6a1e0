#pragma once

#include "engine/display/Texture.hpp"

#include <map>
#include <string_view>

namespace engine {

/// The named regions of one GPU texture.
class TextureAtlas {
public:
    using Regions = std::map<std::string, TexturePtr, std::less<>>;

    /// Throws an Error if the description is not well formed or does not fit the picture.
    TextureAtlas(const std::shared_ptr<GpuTexture>& picture, std::string_view description);

    /// Null if the atlas has no region of that name.
    TexturePtr texture(std::string_view name) const;
    const Regions& regions() const { return _regions; }

private:
    Regions _regions;
};

using TextureAtlasPtr = std::shared_ptr<const TextureAtlas>;

}
