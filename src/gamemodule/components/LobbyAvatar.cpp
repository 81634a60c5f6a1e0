#include "gamemodule/components/LobbyAvatar.hpp"

#include "engine/display/Button.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/components/RHLoadingIndicator.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "games/slots/leaderboard/GizmoAvatar.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "infrastructure/goodies/StringUtils.hpp"

namespace reelhaven {
namespace {

constexpr double DISC_SIZE = 177;
constexpr engine::Point FRAME_CENTRE{0, 2};
constexpr engine::Point PLATE_CENTRE{0, 102};
constexpr engine::Point HINT_CENTRE{-76, -74};
constexpr int NAME_SIZE = 28;
constexpr engine::Seconds FADE_TIME{0.5};

/// The frame alone takes touches, also through what lies over it.
engine::ImagePtr addPicture(engine::Sprite& parent, std::string_view texture, engine::Point centre)
{
    engine::ImagePtr picture = parent.add<engine::Image>(AssetsManager::getTexture(texture));
    picture->alignPivot();
    picture->setPosition(centre);
    picture->setTouchable(false);
    return picture;
}

}

LobbyAvatar::LobbyAvatar()
{
    addPicture(*this, "loader_gizmo_back_empty", {})->setSize(DISC_SIZE, DISC_SIZE);
    _dots = add<RHLoadingIndicator>();
    _dots->setName("avatarLoading");
    _avatar = add<GizmoAvatar>(AVATAR_WIDTH);
    _avatar->setName("avatarPicture");
    _avatar->setAlpha(0);

    const auto frame = add<engine::Button>(AssetsManager::getTexture("avatar_pic_frame"));
    frame->setScaleWhenDown(1);
    frame->alignPivot();
    frame->setPosition(FRAME_CENTRE);

    const engine::Rectangle plate = addPicture(*this, "name_background", PLATE_CENTRE)->bounds();
    _nameText = add<TextFieldOrvane>(RHFonts::AVENIR_NEXT_CONDENSED_COMMON, plate.width, plate.height, NAME_SIZE);
    _nameText->setPosition(plate.x, plate.y);
    _nameText->center();

    addPicture(*this, "update_profile_notification", HINT_CENTRE);
}

void LobbyAvatar::setPlayer(PlayerPtr player)
{
    // A name typed for one account has no place on the badge of another.
    if (!player || !_player || player->id() != _player->id()) {
        forgetAnnouncedName();
    }
    _player = std::move(player);
    updateDisplay();
}

void LobbyAvatar::updateDisplay()
{
    showPlayerName();
    updateAvatar();
}

void LobbyAvatar::showPlayerName()
{
    // The player object is replaced whenever an earlier name is taken, which must not hide the player's latest choice.
    if (_announcedName) {
        updateName(*_announcedName);
    } else if (_player) {
        updateName(StringUtils::shorterGizmoName(_player->name()));
    }
}

void LobbyAvatar::showAnnouncedName(std::string name, const engine::Promise<>& answer)
{
    // Only the answer to the newest name counts, even where the same text was sent before: each send is asked anew.
    forgetAnnouncedName();
    _announcedName = std::move(name);
    updateName(*_announcedName);
    // Whatever the answer, the player then sees the name that the server holds, so a refused name never looks taken.
    answer.always(_announcement, [this] {
        _announcedName.reset();
        showPlayerName();
    });
}

void LobbyAvatar::forgetAnnouncedName()
{
    _announcement.cancelAll();
    _announcedName.reset();
}

void LobbyAvatar::updateAvatar()
{
    if (_player) {
        _request.cancelAll();
        AvatarHandler::getInstance().add(_player->id()).then(_request, [this](const engine::TexturePtr& texture) {
            onAvatarLoaded(texture);
        });
    }
}

void LobbyAvatar::updateName(std::string_view name)
{
    _nameText->setText(name);
}

void LobbyAvatar::onAvatarLoaded(const engine::TexturePtr& texture)
{
    _avatar->updateTexture(texture);
    stopLoadingAnimation();
}

void LobbyAvatar::stopLoadingAnimation()
{
    _dots->setVisible(false);
    engine::killTweensOf(*_avatar);
    engine::Tween(*_avatar, FADE_TIME).to(ALPHA, 1).start(lifetime());
}

}
