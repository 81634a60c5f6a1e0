/*
 * Loads texture atlases in groups and finds pictures in them by name. The static methods share one
 * Registry in the service context, which holds the groups, the paths and the resource manager. A
 * group is collected in a GroupLoad and joins the searchable ones only when its last atlas is in.
 * When the display engine is lost, its groups serve as a fallback until the next group is
 * complete. The resource manager must be installed and the paths set before the first load.
 */
#include "games/trellion/resources/AssetsManager.hpp"

#include "engine/display/AtlasLoader.hpp"
#include "engine/runtime/Gpu.hpp"
#include "engine/runtime/Package.hpp"
#include "games/trellion/resources/AssetMessages.hpp"
#include "games/trellion/resources/IResourceManager.hpp"
#include "games/trellion/resources/MissingAssets.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/Enums.hpp"
#include "infrastructure/model/GameVars.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <iterator>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("AssetsManager");

struct NamedAtlas {
    std::string name;
    engine::TextureAtlasPtr atlas;
};

using Group = std::vector<NamedAtlas>;

// One request in progress, shared by the callbacks of all its atlases.
struct GroupLoad {
    Group group;
    std::size_t loaded = 0;
    bool failed = false;
    std::function<void()> onComplete;
    std::function<void(double)> onProgress;
};

std::string_view extensionOf(std::string_view kind, std::string_view platform)
{
    if (kind == AssetsManager::TEXTURES) {
        // Textures are .png on iOS and .atf on every other platform.
        return isPlatform(PlatformEnum::IOS, platform) ? ".png" : ".atf";
    }
    if (kind == AssetsManager::DATA_FORMAT) {
        return ".xml";
    }
    return kind == AssetsManager::ANIMATIONS ? ".bin" : "";
}

std::string_view webFolderOf(std::string_view gameType)
{
    if (gameType == GameVars::SLOTS) {
        return "slots/";
    }
    return gameType == GameVars::BLACKJACK ? "blackjack/" : "";
}

}

// The state behind the static methods. It also listens to the GPU, from setUp() on, for as long as
// it lives.
struct AssetsManager::Registry final : engine::Service {
    void setUp() override
    {
        gpu.contextRestored.connect(lifetime(), [this] {
            // One message goes out for each group. The count is taken before the first dispatch,
            // so a listener that adds or removes groups does not change it.
            for (std::size_t left = groups.size(); left > 0; --left) {
                Services::bus().dispatch(TexturesRestoredMessage{});
            }
        });

        // The display engine holds the textures of every group, so a GPU that refuses its context and makes the
        // engine start over gives them all up, "common" too, and the next engine loads its own. Until its first group
        // is in, what is built meanwhile, as a popup that an answer opens, still finds its pictures in the old ones.
        gpu.surfaceError.connect(lifetime(), [this](int errorId) {
            if (errorId == engine::Gpu::CONTEXT_NOT_AVAILABLE) {
                std::ranges::move(groups, std::back_inserter(givenUp));
                // Moving the elements out leaves empty groups behind, so the list is cleared as
                // well.
                groups.clear();
            }
        });
    }

    void finishIfComplete(GroupLoad& load)
    {
        // A failed atlas is never counted, so its group stays short of its size and is never
        // added. A request for no atlases matches at once, 0 against 0.
        if (load.loaded == load.group.size()) {
            LOG.info("LOADING ASSETS DONE!");
            givenUp.clear();
            // The group is added before onComplete runs, so the callback can already find its
            // textures.
            groups.push_back(std::move(load.group));
            if (load.onComplete) {
                load.onComplete();
            }
        }
    }

    engine::Gpu& gpu = Services::context().get<engine::Gpu>();
    engine::AtlasLoader loader{gpu, Services::context().get<engine::Package>()};
    std::vector<Group> groups;
    /// The groups of a display engine that has been given up, until the next engine has a group of its own.
    std::vector<Group> givenUp;
    PathSettings paths;
    std::unique_ptr<IResourceManager> resources;
};

AssetsManager::Registry& AssetsManager::registry()
{
    return Services::context().instance<Registry>();
}

engine::TexturePtr AssetsManager::getTexture(std::string_view name)
{
    // A missing picture is logged and null is returned, so the caller has to check. findTexture()
    // does the same search without the log entry.
    engine::TexturePtr texture = findTexture(name);
    if (!texture) {
        MISSING_ASSETS.warn("Missing picture: " + std::string(name));
    }
    return texture;
}

engine::TexturePtr AssetsManager::findTexture(std::string_view name)
{
    // Current groups are searched before given-up ones, and within each list the earliest loaded
    // group comes first. If two atlases hold the same name, the first match wins.
    for (const std::vector<Group>* groups : {&registry().groups, &registry().givenUp}) {
        for (const Group& group : *groups) {
            for (const NamedAtlas& member : group) {
                if (engine::TexturePtr texture = member.atlas->texture(name)) {
                    return texture;
                }
            }
        }
    }
    return nullptr;
}

engine::TextureAtlasPtr AssetsManager::getTextureAtlas(std::string_view name)
{
    // The same order as in findTexture(), but it is the atlas's own name that is compared.
    for (const std::vector<Group>* groups : {&registry().groups, &registry().givenUp}) {
        for (const Group& group : *groups) {
            if (const auto found = std::ranges::find(group, name, &NamedAtlas::name); found != group.end()) {
                return found->atlas;
            }
        }
    }
    return nullptr;
}

void AssetsManager::setResourceManaer(std::unique_ptr<IResourceManager> manager)
{
    // A manager installed earlier is destroyed by this assignment.
    registry().resources = std::move(manager);
}

bool AssetsManager::isInitialized()
{
    return registry().resources != nullptr;
}

void AssetsManager::loadTextureAtlases(const std::vector<std::string_view>& names, engine::Lifetime& owner,
                                       std::function<void()> onComplete, std::function<void(double)> onProgress)
{
    if (!isInitialized()) {
        throw engine::Error("Atlases cannot be loaded before a resource manager is installed");
    }
    // The callbacks hold the load through shared pointers, so it lives on after this method
    // returns and until the last of them is gone. The group gets all its places now, still without
    // atlases.
    const auto load = std::make_shared<GroupLoad>(GroupLoad{
        .group = Group(names.size()), .onComplete = std::move(onComplete), .onProgress = std::move(onProgress)});

    for (std::size_t index = 0; index < names.size(); ++index) {
        // A copy, because the callbacks may run after the caller's texts are gone.
        const std::string name(names[index]);
        const auto onLoaded = [load, index, name](const engine::TextureAtlasPtr& atlas) {
            // Atlases may arrive in any order; the index puts each in the place of its name, so
            // the group keeps the order of the request.
            load->group[index] = {name, atlas};
            ++load->loaded;
            if (load->onProgress) {
                // With four atlases the reports are 0.25, 0.5, 0.75 and 1, and the last one comes
                // before onComplete.
                load->onProgress(static_cast<double>(load->loaded) / static_cast<double>(load->group.size()));
            }
            registry().finishIfComplete(*load);
        };
        const auto onFailed = [load, name](const engine::ErrorPtr& error) {
            LOG.error("Cannot load atlas " + name + ": " + error->message());
            // Each failure is logged, but only the first of a group is dispatched, so listeners
            // hear of a broken group once.
            if (!std::exchange(load->failed, true)) {
                Services::bus().dispatch(AtlasGroupFailedMessage{name, error});
            }
        };
        const IResourceManager& resources = *registry().resources;
        registry()
            .loader
            .load(resources.getResource(getGamePath(name, TEXTURES)),
                  resources.getResource(getGamePath(name, DATA_FORMAT)))
            .then(owner, onLoaded, onFailed);
    }
    // Without names no callback will ever run, so the load has to be completed here.
    if (names.empty()) {
        registry().finishIfComplete(*load);
    }
}

void AssetsManager::disposeAssetManager(std::string_view atlasName)
{
    // One atlas name removes the whole group that contains it, with all its other atlases. An
    // unknown name changes nothing, and given-up groups are left alone.
    std::erase_if(registry().groups, [&](const Group& group) {
        return std::ranges::find(group, atlasName, &NamedAtlas::name) != group.end();
    });
}

std::string AssetsManager::getGamePath(std::string_view name, std::string_view kind)
{
    const PathSettings& paths = registry().paths;
    std::string path;
    if (!isMobile(paths.platform)) {
        // The parts are joined without separators, so the content URL and the games folder have to
        // bring their own slashes. For slots, "slots/" follows them.
        path.append(paths.contentUrl).append(paths.webGamesFolder).append(webFolderOf(paths.gameType));
    }
    // A texture named "hud" on a mobile platform other than iOS gives "assets/", the kind, and
    // then "/hud.atf".
    return path.append("assets/").append(kind).append("/").append(name).append(extensionOf(kind, paths.platform));
}

void AssetsManager::setPathSettings(PathSettings settings)
{
    // The settings are replaced as a whole. Paths are built when a load begins, so loads already
    // under way keep their old ones.
    registry().paths = std::move(settings);
}

}
