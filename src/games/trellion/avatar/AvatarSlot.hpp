#pragma once

#include "engine/core/Promise.hpp"
#include "engine/display/Texture.hpp"
#include "engine/runtime/Bitmap.hpp"

namespace reelhaven {

/// One picture of the avatar cache, from its request to its texture.
class AvatarSlot : public engine::Owner {
public:
    engine::Promise<engine::TexturePtr> resultPromise() const { return _result.promise(); }

    /// Null until the picture has arrived.
    const engine::TexturePtr& resultTexture() const { return _texture; }

    /// No result follows.
    void dispose();

protected:
    void onLoaded(const engine::BitmapPtr& picture);
    void onFailed(const engine::ErrorPtr& error);

private:
    engine::Deferred<engine::TexturePtr> _result;
    engine::TexturePtr _texture;
};

/// The picture of a player.
class AvatarHandlerSlot final : public AvatarSlot {
public:
    explicit AvatarHandlerSlot(std::string playerId);

    const std::string& playerId() const { return _playerId; }

private:
    std::string _playerId;
};

/// The picture at an address.
class AvatarUrlSlot final : public AvatarSlot {
public:
    explicit AvatarUrlSlot(std::string url);

    const std::string& url() const { return _url; }

private:
    std::string _url;
};

}
