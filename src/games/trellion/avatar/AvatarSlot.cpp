/*
 * Loads one picture and turns it into a texture, which settles the promise shared by those who
 * wait for it. Both constructors start their request at once, but a failure rejects the promise of
 * the player's slot and leaves that of the URL slot pending. The handlers are bound to the slot's
 * lifetime, so a late answer cannot reach a slot that is gone.
 */
#include "games/trellion/avatar/AvatarSlot.hpp"

#include "engine/net/HttpTransport.hpp"
#include "engine/runtime/Gpu.hpp"
#include "engine/runtime/PictureCodec.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

// Gives null both for a status other than 200 and for data that the codec refuses with an
// engine::Error.
engine::BitmapPtr pictureIn(const engine::HttpReply& reply)
{
    constexpr int HTTP_OK = 200;
    try {
        const auto& codec = Services::context().get<engine::PictureCodec>();
        return reply.status == HTTP_OK ? std::make_shared<engine::Bitmap>(codec.decode(reply.body)) : nullptr;
    } catch (const engine::Error&) {
        return nullptr;
    }
}

}

void AvatarSlot::dispose()
{
    // The lifetime ends first, so no answer can settle the result once it is aborted.
    lifetime().end();
    _texture = nullptr;
    _result.abort();
}

// A handler may have the cache drop this slot, so both settle a copy of the deferred.
void AvatarSlot::onLoaded(const engine::BitmapPtr& picture)
{
    _texture = engine::Texture::whole(Services::context().get<engine::Gpu>().createTexture(picture));
    // The slot may be gone when this returns, so no member may be used after it.
    engine::Deferred(_result).resolve(_texture);
}

void AvatarSlot::onFailed(const engine::ErrorPtr& error)
{
    engine::Deferred(_result).reject(error);
}

AvatarHandlerSlot::AvatarHandlerSlot(std::string playerId)
    : _playerId(std::move(playerId))
{
    Services::playerService().getAvatarByPlayerId(_playerId).then(
        lifetime(), [this](const engine::BitmapPtr& picture) { onLoaded(picture); },
        [this](const engine::ErrorPtr& error) { onFailed(error); });
}

AvatarUrlSlot::AvatarUrlSlot(std::string url)
    : _url(std::move(url))
{
    Services::context()
        .get<engine::HttpTransport>()
        .send(lifetime(), {.url = _url, .followRedirects = true})
        .then(lifetime(), [this](const engine::HttpReply& reply) {
            if (const engine::BitmapPtr picture = pictureIn(reply)) {
                onLoaded(picture);
            }
        });
}

}
