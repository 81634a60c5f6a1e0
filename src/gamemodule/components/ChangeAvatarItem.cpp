/*
 * Builds a round avatar button in layers and swaps or dims its picture as a choice loads. The
 * constructor and later updates both go through the same routine for name, texture and badge, but
 * only an update fades. All fades run on one shared child lifetime, so a new state can cancel the
 * fade before it.
 */
#include "gamemodule/components/ChangeAvatarItem.hpp"

#include "engine/tween/Tween.hpp"
#include "gamemodule/components/RHLoadingIndicator.hpp"
#include "games/slots/leaderboard/GizmoAvatar.hpp"
#include "games/trellion/resources/AssetsManager.hpp"

namespace reelhaven {
namespace {

constexpr std::string_view RING = "update_photo-ring";
constexpr double DIAMETER = 190;
constexpr double BACK_INSET = 3;
constexpr engine::Point BADGE_OFFSET{-60, -70};
constexpr double CHANGING_ALPHA = 0.4;
constexpr double LOADING_ALPHA = 0.5;

engine::ImagePtr centredImage(std::string_view asset, engine::Point centre)
{
    auto image = engine::make<engine::Image>(AssetsManager::getTexture(asset));
    image->alignPivot();
    image->setPosition(centre);
    return image;
}

}

ChangeAvatarItem::ChangeAvatarItem(std::string_view avatarName, engine::TexturePtr texture)
    : Button(AssetsManager::getTexture(RING), AssetsManager::getTexture(RING))
    , _picture(engine::make<GizmoAvatar>(DIAMETER))
{
    // The ring is measured before anything else is added, so the centre used by every layer comes
    // from the ring alone.
    const engine::Rectangle ring = localBounds();
    const engine::Point centre{ring.width / 2, ring.height / 2};
    alignPivot();

    const engine::ImagePtr back = centredImage("loader_gizmo_back_empty", centre);
    back->setSize(ring.width - BACK_INSET, ring.height - BACK_INSET);
    // Indexes 0 and 1 slide the back and then the picture beneath what the button already
    // contains; the spinner and badge are added later, on top.
    contents().addChildAt(back, 0);
    _picture->setPosition(centre);
    contents().addChildAt(_picture, 1);

    _spinner = contents().add<RHLoadingIndicator>();
    _spinner->setName("spinner");
    _spinner->setPosition(centre);
    _spinner->setVisible(false);
    _badge = contents().addChild(centredImage("facebook", centre + BADGE_OFFSET));
    show(avatarName, std::move(texture));
}

void ChangeAvatarItem::updatePlayerPicture(std::string_view avatarName, engine::TexturePtr texture)
{
    show(avatarName, std::move(texture));
    // The fade has to start from a dimmed picture, or there would be no change to see: alpha runs
    // from 0.4 to 1 in 0.6 seconds.
    _picture->setAlpha(CHANGING_ALPHA);
    fadeIn(0.6s);
}

void ChangeAvatarItem::startLoadingAnimation()
{
    // A fade still running would carry on towards 1 and undo the loading dimness set next.
    _fading.cancelAll();
    _picture->setAlpha(LOADING_ALPHA);
    _spinner->setVisible(true);
}

void ChangeAvatarItem::stopLoadingAnimation()
{
    _spinner->setVisible(false);
    fadeIn(0.5s);
}

void ChangeAvatarItem::show(std::string_view avatarName, engine::TexturePtr texture)
{
    _avatarName = avatarName;
    _picture->updateTexture(std::move(texture));
    _badge->setVisible(avatarName == GET_PIC_FROM_FACEBOOK);
}

void ChangeAvatarItem::fadeIn(engine::Seconds time)
{
    _fading.cancelAll();
    engine::Tween(*_picture, time).to(ALPHA, 1).start(_fading);
}

}
