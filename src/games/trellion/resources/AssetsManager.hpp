#pragma once

#include "engine/core/Lifetime.hpp"
#include "engine/display/Texture.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class TextureAtlas;
}

namespace reelhaven {

class IResourceManager;

/// The running application's loaded atlases. They come and go in groups, and where several hold a name the group that
/// finished loading first answers.
class AssetsManager {
public:
    static constexpr std::string_view TEXTURES = "textures";
    static constexpr std::string_view DATA_FORMAT = "dataFormat";
    static constexpr std::string_view ANIMATIONS = "animations";

    /// A picture that the caller needs. If none is loaded under the name, that is logged and the result is null.
    static engine::TexturePtr getTexture(std::string_view name);

    /// The same for a picture that may well not exist: nothing is logged.
    static engine::TexturePtr findTexture(std::string_view name);

    static std::shared_ptr<const engine::TextureAtlas> getTextureAtlas(std::string_view name);

    static void setResourceManaer(std::unique_ptr<IResourceManager> manager);
    static bool isInitialized();

    /// Loads one group, unless the owner ends first. If a file is missing or damaged, AtlasGroupFailedMessage takes
    /// the place of the completion.
    static void loadTextureAtlases(const std::vector<std::string_view>& names, engine::Lifetime& owner,
                                   std::function<void()> onComplete, std::function<void(double)> onProgress = {});

    /// Lets go of every group that holds an atlas of this name.
    static void disposeAssetManager(std::string_view atlasName);

    static std::string getGamePath(std::string_view name, std::string_view kind);

protected:
    struct PathSettings {
        std::string contentUrl;
        std::string gameType;
        std::string platform;

        /// Where the web builds keep their games, below the content URL.
        std::string webGamesFolder = "/games/";
    };

    static void setPathSettings(PathSettings settings);

private:
    struct Registry;

    static Registry& registry();
};

}
