#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "engine/core/Text.hpp"
#include "engine/runtime/Bitmap.hpp"
#include "infrastructure/util/SameMomentAnswers.hpp"

namespace engine {
class HttpTransport;
class PictureCodec;
}

namespace reelhaven {

class GlobalVars;
class ManagedPromiseFactory;

/// Fetches and decodes players' pictures for PlayerService. A load fails with IMAGE_LOADING_FAILED.
class PlayerPictures {
public:
    using Picture = engine::Promise<engine::BitmapPtr>;

    PlayerPictures(engine::Lifetime& owner, GlobalVars& globalVars, ManagedPromiseFactory& promises,
                   engine::HttpTransport& http, const engine::PictureCodec& codec);

    /// These two fall back on the default picture. The profile picture is held once it has loaded.
    Picture ofPlayer(std::string_view playerId);
    Picture ofFacebookProfile(const engine::OptionalText& facebookId);

    Picture stockAvatar(std::string_view name);

private:
    using PendingPicture = engine::Deferred<engine::BitmapPtr>;

    void settleOrUseDefault(const PendingPicture& result, const Picture& wanted);
    Picture loadContent(std::string label, const std::string& path);
    Picture load(const std::string& url);

    engine::Lifetime& _owner;
    GlobalVars& _globalVars;
    ManagedPromiseFactory& _promises;
    engine::HttpTransport& _http;
    const engine::PictureCodec& _codec;
    engine::BitmapPtr _facebookPicture;

    /// Every view that shows a player asks for the picture, and after a loss of the GPU the views of each group of
    /// atlases ask again at one moment: the picture that one fetch brings serves them all.
    SameMomentAnswers<engine::BitmapPtr> _playerAsks;

    /// The pictures of the content server, the default one above all, which every player whose own picture failed
    /// at one moment would fetch once more.
    SameMomentAnswers<engine::BitmapPtr> _contentAsks;
};

}
