#include "gamemodule/popups/RHPlayerProfileInGamePopup.hpp"

#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/mediators/GiftingMediator.hpp"
#include "infrastructure/player/PlayerDetails.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace PopupLayers;

namespace {

constexpr std::string_view TEXT_NAME = "text_name";
constexpr std::string_view BUTTON_ADD_BUDDY = "button_add_buddy";
constexpr std::string_view BUTTON_SEND_GIFT = "button_send_gift";
constexpr std::string_view DOTS[]{"dots_balance", "dots_buddies", "dots_rank"};

constexpr Box CARD{MIDDLE, 388, 720, 540};
constexpr double PICTURE_Y = 248;

/// Below the figures, because the buddy mediator may fill those in while the dots still turn.
constexpr double DOTS_Y = 612;

constexpr engine::Point ACTION_SIZE{140, 76};
constexpr double ICON_HEIGHT = 54;

constexpr DescriptorLayer action(std::string_view name, double x)
{
    DescriptorLayer layer =
        panel(name, "slice9_button_blue", SLICE9_BUTTON_GRID, {x, 292, ACTION_SIZE.x, ACTION_SIZE.y});
    layer.type = TYPE_SCALE9_BUTTON;
    layer.touchPadding = 10;
    return layer;
}

void addIcon(ButtonOrvane& button, std::string_view asset)
{
    if (const engine::ImagePtr icon = button.addImage(asset, ACTION_SIZE.x / 2, ACTION_SIZE.y / 2 - 2)) {
        icon->alignPivot();
        icon->setScale(ICON_HEIGHT / icon->height());
    }
}

}

Descriptor RHPlayerProfileInGamePopup::getDescriptor() const
{
    constexpr auto dots = [](std::string_view name, double x) {
        return DescriptorLayer{.layerName = name, .type = TYPE_LOADING_INDICATOR, .x = x, .y = DOTS_Y, .scale = 0.45};
    };
    static constexpr DescriptorLayer HEAD[]{
        picture(PICTURE_RING, "photo_ring", MIDDLE, PICTURE_Y),
        line(TEXT_NAME, {MIDDLE, 382, 560, 64}, 42, GOLD),
        action(BUTTON_ADD_BUDDY, BALANCE_X),
        action(BUTTON_SEND_GIFT, RANK_X),
    };
    static constexpr DescriptorLayer FOOT[]{dots(DOTS[0], BALANCE_X), dots(DOTS[1], BUDDIES_X), dots(DOTS[2], RANK_X)};
    static const std::vector<DescriptorLayer> DESCRIPTOR = cardWith(CARD, HEAD, FOOT);
    return DESCRIPTOR;
}

void RHPlayerProfileInGamePopup::setup()
{
    ProfileCardPopup::setup();
    addIcon(component<ButtonOrvane>(BUTTON_ADD_BUDDY), "social_icon_buddies");
    addIcon(component<ButtonOrvane>(BUTTON_SEND_GIFT), "social_icon_gift");
    setEnabled(BUTTON_ADD_BUDDY, false);
    setEnabled(BUTTON_SEND_GIFT, false);
    onTriggered(BUTTON_ADD_BUDDY, [this] { onAddBuddy(); });
    onTriggered(BUTTON_SEND_GIFT, [this] { onSendGift(); });
    closeOn(BUTTON_CLOSE);
}

void RHPlayerProfileInGamePopup::init(const std::string& playerId)
{
    _playerId = playerId;
    _isCurrentPlayer = playerId == Services::playerService().playerId();
    requestProfile(playerId, "name,balance,level,number_of_friends");

    Services::giftingMediator().startObserving(*this);
    addEventListener(BuddyEvent::PLAYER_GIFTABLE_LOADED, this, &RHPlayerProfileInGamePopup::onPlayerGiftableLoaded);
    dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, playerId);
}

void RHPlayerProfileInGamePopup::showRecord(const engine::Json& record)
{
    for (const std::string_view dots : DOTS) {
        component(dots).dispose();
    }
    setText(TEXT_NAME, record["nickname"].textOr(""));
    ProfileCardPopup::showRecord(record);
}

void RHPlayerProfileInGamePopup::onPlayerDetailsLoaded(const PlayerDetails& details)
{
    ProfileCardPopup::onPlayerDetailsLoaded(details);
    if (details.relationshipType == PlayerDetails::FRIEND) {
        _isBuddy = true;
        updateGiftButton();
    }
    setEnabled(BUTTON_ADD_BUDDY, !_isBuddy && !_isCurrentPlayer);
}

void RHPlayerProfileInGamePopup::onPlayerGiftableLoaded(bool giftable)
{
    _canReceiveGift = giftable;
    updateGiftButton();
}

void RHPlayerProfileInGamePopup::onAddBuddy()
{
    _isBuddy = true;
    _canReceiveGift = true;
    Services::playerService().addFriend(_playerId);
    setEnabled(BUTTON_ADD_BUDDY, false);
    updateGiftButton();
}

void RHPlayerProfileInGamePopup::onSendGift()
{
    dispatchEvent(GiftEvent::SEND_GIFT, _playerId);
    _canReceiveGift = false;
    updateGiftButton();
}

void RHPlayerProfileInGamePopup::updateGiftButton()
{
    setEnabled(BUTTON_SEND_GIFT, _isBuddy && _canReceiveGift && !_isCurrentPlayer);
}

}
