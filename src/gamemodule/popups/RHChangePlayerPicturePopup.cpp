/*
 * Shows a large preview above a scrolling strip of pictures and uploads the one the player
 * confirms. Setup waits for the current picture, and buildScene then makes the preview, the strip
 * and the remaining button handlers. A tap on an item goes through select, which stores the name
 * that confirm reads later. Waiting for pictures is tied to child lifetimes of the popup, while
 * the upload is tied to the popup manager and hands back two promises that tell an open popup when
 * to stop its animation and when to leave.
 */
#include "gamemodule/popups/RHChangePlayerPicturePopup.hpp"

#include "engine/controls/ScrollContainer.hpp"
#include "engine/core/Loop.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Gpu.hpp"
#include "gamemodule/components/ChangeAvatarItem.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/popups/RHPlayerProfileInLobbyPopup.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

#include <numbers>

namespace reelhaven {

using engine::Deferred;
using engine::Lifetime;
using engine::Promise;
using engine::TexturePtr;

namespace {

using namespace PopupLayers;

constexpr OrvaneLogger LOG("RHChangePlayerPicturePopup");

constexpr std::string_view STOCK_NAMES[]{"Female_01", "Female_02", "Female_03", "Male_01", "Male_02",  "Male_03", "Cat",
                                         "Dog",       "Panda",     "Penguin",   "Bear",    "Robot_01", "Robot_02"};

constexpr std::string_view STRIP = "strip";
constexpr std::string_view BUTTON_CLOSE = "button_close";
constexpr std::string_view BUTTON_LEFT = "button_left";
constexpr std::string_view BUTTON_RIGHT = "button_right";
constexpr std::string_view BUTTON_CONFIRM = "button_confirm";

constexpr Box CARD{MIDDLE, 388, 940, 670};
constexpr engine::Point BIG_PICTURE{MIDDLE, 264};
// The lines at 88 above and below are centred on 388 and 564, and the strip, 170 high, runs from
// 391 to 561 between them.
constexpr double STRIP_Y = 476;
constexpr double ITEM_SCALE = 0.65;
constexpr engine::HorizontalLayout STRIP_LAYOUT{
    .gap = 20, .paddingLeft = -25, .paddingRight = 40, .verticalAlign = VAlign::Center};
// Less than half of the strip's 725 visible units, so part of what was in view stays in view after
// a step.
constexpr double SCROLL_STEP = 300;

// Both arrows share one image: the left one is turned by pi, half a circle, and the right one by
// 0.
constexpr DescriptorLayer arrow(std::string_view name, double x, double rotation)
{
    return {.layerName = name,
            .type = TYPE_BUTTON,
            .assetName = "update_photo_arrow",
            .x = x,
            .y = STRIP_Y,
            .width = 72,
            .height = 72,
            .touchPadding = 10,
            .rotation = rotation,
            .alignPivot = true};
}

constexpr DescriptorLayer DESCRIPTOR[]{
    panel("background", "social_slice", SOCIAL_SLICE_GRID, CARD),
    upperOrnament("corner_left", "corner_pattern", PATTERN_SIZE, CARD),
    lowerOrnament("corner_right", "corner_pattern", PATTERN_SIZE, CARD),
    line("title", {MIDDLE, 114, 720, 80}, 50, GOLD, "CHANGE YOUR PROFILE PICTURE"),
    cornerButton(BUTTON_CLOSE, "white_cross", CARD.topRight(), 30),
    boxed("line_above", TYPE_IMAGE, "update_photo_line", {MIDDLE, STRIP_Y - 88, 860, 8}),
    boxed("line_below", TYPE_IMAGE, "update_photo_line", {MIDDLE, STRIP_Y + 88, 860, 8}),
    boxed(STRIP, TYPE_SCROLL_CONTAINER, {}, {MIDDLE, STRIP_Y, 725, 170}),
    arrow(BUTTON_LEFT, MIDDLE - 410, std::numbers::pi),
    arrow(BUTTON_RIGHT, MIDDLE + 410, 0),
    button(BUTTON_CONFIRM, "button_blue", {MIDDLE, 640, 260, BUTTON_HEIGHT}, "SET PICTURE", 30),
};

/// The server gets at least this long to store the picture before it is asked for it.
constexpr engine::Seconds EARLIEST_REFRESH{2};

/// Counted from the refresh.
constexpr engine::Seconds FIRST_ANNOUNCEMENT{0.5};
constexpr engine::Seconds SECOND_ANNOUNCEMENT{1.2};

// The owner decides how long the answer is still wanted. The strip passes _whileOpen and the
// preview _whileChosen, so a newer choice can drop the preview's request without losing the
// strip's item.
void withFacebookPicture(Lifetime& owner, std::function<void(const TexturePtr&)> action)
{
    Services::playerService().getFacebookProfilePicture().then(
        owner, [action = std::move(action)](const engine::BitmapPtr& bitmap) {
            action(engine::Texture::whole(engine::Stage::current().gpu().createTexture(bitmap)));
        });
}

/// The two moments at which the lobby has been told of a new picture.
struct Announcements {
    Deferred<> first;
    Deferred<> second;
};

// The announcements go by the clock and do not wait for the avatar update. Without a player id the
// update is skipped, yet both promises still resolve, so a waiting popup can go on.
void refreshAndAnnounce(PopupManager& manager, const Announcements& announced)
{
    if (const engine::OptionalText id = Services::playerService().playerId()) {
        AvatarHandler::getInstance().update(*id).then(manager.lifetime(), [] { LOG.debug("The picture is updated"); });
    }
    const auto announceAfter = [&manager](engine::Seconds delay, const Deferred<>& done) {
        after(manager.lifetime(), delay, [&manager, done] {
            // The event goes out before the promise resolves, so the lobby is told before the
            // popup reacts.
            manager.dispatchEvent(RHPopupManager::PICTURE_CHANGED);
            done.resolve();
        });
    };
    announceAfter(FIRST_ANNOUNCEMENT, announced.first);
    announceAfter(SECOND_ANNOUNCEMENT, announced.second);
}

/// The popup manager owns these steps, so the lobby hears of the picture even if the popup is closed meanwhile.
Announcements upload(const PlayerService::Picture& picture)
{
    PopupManager& manager = PopupManager::getInstance();
    Announcements announced;
    picture.then(manager.lifetime(), [&manager, announced](const engine::BitmapPtr& bitmap) {
        // The upload and the two-second wait run side by side, and the refresh comes at the later
        // of the two: an upload of 0.5 seconds is refreshed after 2 seconds, one of 3 seconds
        // after 3.
        const Promise<> uploaded = Services::playerService().updateAvatar(*bitmap);
        after(manager.lifetime(), EARLIEST_REFRESH, [&manager, announced, uploaded] {
            // The refresh follows however the upload ends, because confirm relies on the
            // announcements to close the popup.
            uploaded.always(manager.lifetime(), [&manager, announced] { refreshAndAnnounce(manager, announced); });
        });
    });
    return announced;
}

}

Descriptor RHChangePlayerPicturePopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void RHChangePlayerPicturePopup::setup()
{
    Popup::setup();
    // Set before the picture is requested, so the popup can be left while it is still loading. The
    // other buttons get their handlers in buildScene.
    onTriggered(BUTTON_CLOSE, [this] { onCloseTriggered(); });
    AvatarHandler::getInstance()
        .add(Services::playerService().playerId().value_or(""))
        .then(_whileOpen, [this](const TexturePtr& picture) { buildScene(picture); });
}

void RHChangePlayerPicturePopup::buildScene(const TexturePtr& currentPicture)
{
    _bigPicture = engine::make<ChangeAvatarItem>("", currentPicture);
    // BIG_PICTURE is in the descriptor's coordinates, and a node added by hand needs the
    // descriptor's origin taken off.
    _bigPicture->setPosition(BIG_PICTURE - getDescriptorOrigin());
    addComponent("big_picture", _bigPicture);

    onTriggered(BUTTON_CONFIRM, [this] { confirm(); });
    onTriggered(BUTTON_LEFT, [this] { scrollBy(-SCROLL_STEP); });
    onTriggered(BUTTON_RIGHT, [this] { scrollBy(SCROLL_STEP); });

    // This item joins the strip when its picture arrives, so its place there depends on that
    // moment. The stock pictures do not wait for it.
    if (Services::playerService().isLoggedAs(LoginTypeEnum::WITH_FACEBOOK)) {
        withFacebookPicture(_whileOpen, [this](const TexturePtr& picture) {
            addItem(ChangeAvatarItem::GET_PIC_FROM_FACEBOOK, picture);
        });
    }
    for (const std::string_view avatarName : STOCK_NAMES) {
        addItem(avatarName, AssetsManager::getTexture(avatarName));
    }
    component<engine::ScrollContainer>(STRIP).setLayout(STRIP_LAYOUT);
}

void RHChangePlayerPicturePopup::addItem(std::string_view avatarName, TexturePtr texture)
{
    const auto item =
        component<engine::ScrollContainer>(STRIP).content().add<ChangeAvatarItem>(avatarName, std::move(texture));
    item->setName(item->getAvatarName());
    item->setScale(ITEM_SCALE);
    // The handler holds its own copy of the name, as the view passed in need not outlive this
    // call.
    item->on(engine::TRIGGERED, lifetime(), [this, chosen = item->getAvatarName()] { select(chosen); });
}

void RHChangePlayerPicturePopup::select(const std::string& avatarName)
{
    _chosenName = avatarName;
    // Drops a Facebook picture still on its way. Otherwise a tap on that item and then on Cat
    // could show Cat first and the late picture over it, while confirm would upload Cat.
    _whileChosen.cancelAll();
    const auto show = [this, avatarName](const TexturePtr& picture) {
        _bigPicture->updatePlayerPicture(avatarName, picture);
    };
    if (avatarName == ChangeAvatarItem::GET_PIC_FROM_FACEBOOK) {
        withFacebookPicture(_whileChosen, show);
    } else {
        show(AssetsManager::getTexture(avatarName));
    }
}

void RHChangePlayerPicturePopup::scrollBy(double distance)
{
    auto& strip = component<engine::ScrollContainer>(STRIP);
    strip.scrollToPosition(strip.scrollPosition() + engine::Point{distance, 0}, 1s);
}

// With nothing chosen this acts like the close button. Otherwise the popup stays open until the
// second announcement, at least 3.2 seconds after the chosen picture has loaded: 2 for the refresh
// and 1.2 more.
void RHChangePlayerPicturePopup::confirm()
{
    if (!_chosenName) {
        onCloseTriggered();
        return;
    }
    _bigPicture->startLoadingAnimation();
    PlayerService& players = Services::playerService();
    const Announcements announced =
        upload(_chosenName == ChangeAvatarItem::GET_PIC_FROM_FACEBOOK ? players.getFacebookProfilePicture()
                                                                      : players.loadAvatarImage(*_chosenName));
    // Both waits end with _whileOpen, so a player who closes the popup during the upload is not
    // sent to the profile a second time.
    announced.first.promise().then(_whileOpen, [this] { _bigPicture->stopLoadingAnimation(); });
    announced.second.promise().then(_whileOpen, [this] { onCloseTriggered(); });
}

void RHChangePlayerPicturePopup::onCloseTriggered()
{
    // The manager may hand back no popup, in which case this one just closes.
    if (const auto profile =
            PopupManager::getInstance().addPopup<RHPlayerProfileInLobbyPopup>(PopupManager::PLAYER_PROFILE_IN_LOBBY)) {
        profile->init();
    }
    close();
}

void RHChangePlayerPicturePopup::close()
{
    // Ended before the base class closes the popup, so that a picture or announcement arriving
    // during the closing no longer reaches it.
    _whileOpen.end();
    Popup::close();
}

}
