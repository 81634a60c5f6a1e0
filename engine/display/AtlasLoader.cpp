/*
 * Loads an atlas from a picture and a description and shares it among those who ask for the same
 * picture. _loaded holds weak pointers, so an atlas lives as long as somebody uses it and is
 * loaded afresh after that. Both files are requested at once, and finish() joins them when both
 * have arrived.
 */
#include "engine/display/AtlasLoader.hpp"

#include "engine/core/Loop.hpp"
#include "engine/runtime/Gpu.hpp"
#include "engine/runtime/Package.hpp"

namespace engine {

AtlasLoader::AtlasLoader(Gpu& gpu, Package& package)
    : _gpu(gpu)
    , _package(package)
{
}

Promise<TextureAtlasPtr> AtlasLoader::load(const std::string& picturePath, const std::string& descriptionPath)
{
    const Deferred<TextureAtlasPtr> result;
    // The picture's path alone is the key, whatever the description's path is.
    if (const TextureAtlasPtr atlas = _loaded[picturePath].lock()) {
        // The answer waits for the next frame, so the caller has its promise before it is
        // resolved.
        nextFrame(_lifetime, [result, atlas] { result.resolve(atlas); });
        return result.promise();
    }

    const auto finish = [=, this](const std::shared_ptr<GpuTexture>& picture, const std::string& description) {
        // Another load of the same atlas may have got there first.
        TextureAtlasPtr atlas = _loaded[picturePath].lock();
        try {
            // If an atlas is there already, the picture just loaded is dropped and both callers
            // get the same one.
            atlas = atlas ? atlas : std::make_shared<TextureAtlas>(picture, description);
        } catch (const Error& error) {
            result.reject(std::make_shared<Error>(descriptionPath + ": " + error.message()));
            return;
        }
        _loaded[picturePath] = atlas;
        result.resolve(atlas);
    };
    const auto fail = [result](const ErrorPtr& error) { result.reject(error); };
    // Requested before the picture has come, so that neither waits for the other. If the picture
    // fails, the description is not looked at.
    const auto description = _package.load(_lifetime, descriptionPath);
    _gpu.loadTexture(_lifetime, picturePath)
        .then(
            _lifetime,
            [=, this](const std::shared_ptr<GpuTexture>& picture) {
                description.then(
                    _lifetime, [=](const std::string& text) { finish(picture, text); }, fail);
            },
            fail);
    return result.promise();
}

}
