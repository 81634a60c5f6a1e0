/*
 * Loads pictures over HTTP, decodes them and hands them out as promises. Each public method builds
 * an address and ends in load, which turns a refused address, a failed request, a bad status or an
 * undecodable body into the same kind of error. Pictures of players pass through
 * settleOrUseDefault as well, which puts the default picture in place of that error. Asks for one
 * player or one content path at the same moment share a single fetch.
 */
#include "infrastructure/player/PlayerPictures.hpp"

#include "engine/net/HttpTransport.hpp"
#include "engine/runtime/PictureCodec.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::BitmapPtr;
using engine::ErrorPtr;
using engine::percentEncode;

namespace {

constexpr OrvaneLogger LOG("PlayerPictures");
constexpr const char* DEFAULT_PICTURE = "images/gloss/friend-bar-none-photo.png";

ErrorPtr loadingFailure(const std::string& cause)
{
    return makeError(OrvaneErrorCodes::IMAGE_LOADING_FAILED, "Image loading failed. cause=" + cause);
}

bool isWebAddress(std::string_view url)
{
    const std::string lowered = engine::toLowerCase(url);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

BitmapPtr decodeReply(const engine::HttpReply& reply, const engine::PictureCodec& codec)
{
    // Whole-number division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and throws.
    // The throw ends in load, which makes a rejection of it.
    if (reply.status / 100 != 2) {
        throw engine::Error(fmt::format("Status {}", reply.status));
    }
    return std::make_shared<engine::Bitmap>(codec.decode(reply.body));
}

}

PlayerPictures::PlayerPictures(engine::Lifetime& owner, GlobalVars& globalVars, ManagedPromiseFactory& promises,
                               engine::HttpTransport& http, const engine::PictureCodec& codec)
    : _owner(owner)
    , _globalVars(globalVars)
    , _promises(promises)
    , _http(http)
    , _codec(codec)
{
}

PlayerPictures::Picture PlayerPictures::ofPlayer(std::string_view playerId)
{
    // What is shared is the settled result, fallback included, so one failed load gives all who
    // asked at that moment the default picture.
    return _playerAsks.ask(std::string(playerId), [this, playerId] {
        const auto result = _promises.create<BitmapPtr>("playerService#get-avatar-by-player-id");
        settleOrUseDefault(result, load(fmt::format("{}{}?playerid={}", _globalVars.serverUrl().value_or(""),
                                                    OrvaneHttpEndpoints::PLAYER_PICTURE, percentEncode(playerId))));
        return result.promise();
    });
}

PlayerPictures::Picture PlayerPictures::ofFacebookProfile(const engine::OptionalText& facebookId)
{
    if (_facebookPicture) {
        return Picture::resolved(_facebookPicture);
    }
    const auto result = _promises.create<BitmapPtr>("playerService#get-avatar-by-url");
    // A player without an id gets a promise that is already rejected, and so takes the same way to
    // the default picture as a failed load.
    const Picture wanted = facebookId ? load(_globalVars.deployment().facebookGraphUrl + percentEncode(*facebookId) +
                                             "/picture?width=200&height=200")
                                      : Picture::rejected(loadingFailure("The player has no Facebook id"));
    // This listens to the wanted picture and not to the result. The default picture is therefore
    // never held, and a later call tries the profile again.
    wanted.then(_owner, [this](const BitmapPtr& picture) { _facebookPicture = picture; });
    settleOrUseDefault(result, wanted);
    return result.promise();
}

// There is no fallback here: the caller sees the failure.
PlayerPictures::Picture PlayerPictures::stockAvatar(std::string_view name)
{
    return loadContent("playerService#load-avatar-image",
                       OrvaneHttpEndpoints::AVATAR_IMAGE + percentEncode(name) + ".png");
}

// Settles the result from the wanted picture or, if that fails, from the default one. The first
// failure is only logged, and the result fails only when the default picture cannot be loaded
// either.
void PlayerPictures::settleOrUseDefault(const PendingPicture& result, const Picture& wanted)
{
    wanted.then(_owner, [result](const BitmapPtr& picture) { result.resolve(picture); });
    wanted.fail(_owner, [this, result](const ErrorPtr& error) {
        LOG.warn("Unable to load a player's picture. Using the default one.", error);
        result.follow(_owner, loadContent("playerService#load-default-avatar", DEFAULT_PICTURE));
    });
}

PlayerPictures::Picture PlayerPictures::loadContent(std::string label, const std::string& path)
{
    // The label and the path are captured by reference, so this must run before ask returns. The
    // path alone is the key, whatever the label.
    return _contentAsks.ask(path, [this, &label, &path] {
        const auto result = _promises.create<BitmapPtr>(std::move(label));
        result.follow(_owner, load(_globalVars.contentUrl().value_or("") + path));
        return result.promise();
    });
}

PlayerPictures::Picture PlayerPictures::load(const std::string& url)
{
    const auto result = _promises.create<BitmapPtr>("playerService#load-image-data");
    if (!isWebAddress(url)) {
        result.reject(loadingFailure("Pictures load only over http and https"));
        return result.promise();
    }
    // The callback uses the codec through this object, which must therefore live as long as the
    // owner that the callback is bound to.
    const auto onReply = [this, result](const engine::HttpReply& reply) {
        try {
            result.resolve(decodeReply(reply, _codec));
        } catch (const engine::Error& error) {
            result.reject(loadingFailure(error.message()));
        }
    };
    const auto onFailure = [result](const ErrorPtr& error) { result.reject(loadingFailure(error->message())); };

    // The request carries no session, so it may follow a picture to another host.
    _http.send(_owner, {.url = url, .followRedirects = true}).then(_owner, onReply, onFailure);
    return result.promise();
}

}
