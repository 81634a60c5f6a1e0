/*
 * Shows another player's profile and the actions that fit the relationship with them. setup()
 * starts the popup small and loading, and init() requests the details. fillData() combines the
 * reply with what the buddy store holds, then showRelationship() picks the buttons and the card
 * size. The avatar and the gift status arrive later through replies of their own. The button
 * handlers work from the stored player id, name and location, and most of them close the popup
 * when done.
 */
#include "games/trellion/popups/PlayerProfilePopup.hpp"

#include "engine/display/Image.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/ConfirmationPopup.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/buddy/BuddyRelationshipService.hpp"
#include "infrastructure/buddy/JoinBuddyButtonPressed.hpp"
#include "infrastructure/gifting/BuddyGiftingStatusService.hpp"
#include "infrastructure/goodies/MathsUtils.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "infrastructure/tracking/RHOrvaneTrackerEvents.hpp"

#include <cmath>

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr OrvaneLogger LOG("PlayerProfilePopup");

constexpr std::string_view BG_LARGE = "bg_large";
constexpr std::string_view BG_SMALL = "bg_small";
constexpr std::string_view PICTURE_HOLDER = "picture_holder";
constexpr std::string_view NAME_BAR = "name_bar";
constexpr std::string_view TEXT_NAME = "text_name";
constexpr std::string_view TEXT_ONLINE = "text_online";
constexpr std::string_view LABEL_LEVEL = "label_level";
constexpr std::string_view LABEL_BUDDIES = "label_buddies";
constexpr std::string_view LABEL_BALANCE = "label_balance";
constexpr std::string_view TEXT_LEVEL = "text_level";
constexpr std::string_view TEXT_BUDDIES = "text_buddies";
constexpr std::string_view TEXT_BALANCE = "text_balance";
constexpr std::string_view BUTTON_ACCEPT = "button_accept";
constexpr std::string_view BUTTON_IGNORE = "button_ignore";
constexpr std::string_view BUTTON_ADD_BUDDY = "button_add_buddy";
constexpr std::string_view BUTTON_JOIN = "button_join";
constexpr std::string_view BUTTON_GIFT = "button_gift";
constexpr std::string_view BUTTON_REMOVE = "button_remove";
constexpr std::string_view LOADING = "loading";
constexpr std::string_view BUTTON_CLOSE = "button_close";

/// The two cards have the same top. The large one holds a second row of buttons.
constexpr Box LARGE_CARD{MIDDLE, 384, 600, 480};
// Both tops lie at 144, which is 384 - 240 and 334 - 190. A change to either height must move that
// card's centre as well.
constexpr Box SMALL_CARD{MIDDLE, 334, 600, 380};
constexpr double PICTURE_SIZE = 67;

/// In stage pixels.
constexpr double REDUCED_DROP = 100;

constexpr Box FIRST_ROW{MIDDLE, 450, 500, BUTTON_HEIGHT};
// The small card ends at 524, so this row fits on the large card alone, which ends at 624.
constexpr Box SECOND_ROW{MIDDLE, 550, 500, BUTTON_HEIGHT};

// The relationship buttons start hidden and share two rows, so only one set may be visible at a
// time. JOIN and GIFT split the first row: each is 242 wide and centred 129 from the middle, which
// fills the row's 500 and leaves a gap of 16.
constexpr DescriptorLayer DESCRIPTOR[]{
    boxed(BG_LARGE, TYPE_BACKGROUND, "bg grey", LARGE_CARD),
    boxed(BG_SMALL, TYPE_BACKGROUND, "bg grey", SMALL_CARD),
    boxed("frame", TYPE_FRAME, "frame border", LARGE_CARD),
    {.layerName = PICTURE_HOLDER, .type = TYPE_SPRITE, .x = 266, .y = 190},
    picture(NAME_BAR, "popup_backbar_transparent_gradient_blue", 550, 224),
    leftAligned(line(TEXT_NAME, {500, 224, 264, 56}, 34, engine::WHITE)),
    line(TEXT_ONLINE, {692, 224, 100, 40}, 24, INK),
    line(LABEL_LEVEL, {MIDDLE - 170, 302, 160, 40}, 24, HEADING, "LEVEL"),
    line(LABEL_BUDDIES, {MIDDLE, 302, 160, 40}, 24, HEADING, "BUDDIES"),
    line(LABEL_BALANCE, {MIDDLE + 170, 302, 160, 40}, 24, HEADING, "BALANCE"),
    line(TEXT_LEVEL, {MIDDLE - 170, 350, 160, 64}, 42, INK),
    line(TEXT_BUDDIES, {MIDDLE, 350, 160, 64}, 42, INK),
    line(TEXT_BALANCE, {MIDDLE + 170, 350, 160, 64}, 42, INK),
    hidden(button(BUTTON_ACCEPT, "buttons turq", FIRST_ROW, "ACCEPT")),
    hidden(button(BUTTON_IGNORE, "buttons red", SECOND_ROW, "IGNORE")),
    hidden(button(BUTTON_ADD_BUDDY, "buttons blue", FIRST_ROW, "ADD BUDDY")),
    hidden(button(BUTTON_JOIN, "buttons green", {MIDDLE - 129, FIRST_ROW.centreY, 242, BUTTON_HEIGHT}, "JOIN")),
    hidden(button(BUTTON_GIFT, "buttons yellow", {MIDDLE + 129, FIRST_ROW.centreY, 242, BUTTON_HEIGHT}, "GIFT")),
    hidden(button(BUTTON_REMOVE, "buttons red", SECOND_ROW, "REMOVE")),
    {.layerName = LOADING,
     .type = TYPE_LOADING_INDICATOR,
     .assetName = "loading",
     .x = MIDDLE,
     .y = SMALL_CARD.centreY},
    cornerButton(BUTTON_CLOSE, "red close", LARGE_CARD.topRight()),
};

// A free function needs no popup, so it can still be called after the popup has been closed.
void track(std::string_view event)
{
    OrvaneTrackingService::getInstance().trackEvent(event);
}

}

Descriptor PlayerProfilePopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void PlayerProfilePopup::setup()
{
    Popup::setup();
    onTriggered(BUTTON_ACCEPT, [this] { onAccept(); });
    onTriggered(BUTTON_IGNORE, [this] { onIgnore(); });
    onTriggered(BUTTON_ADD_BUDDY, [this] { onAddBuddy(); });
    onTriggered(BUTTON_JOIN, [this] { onJoin(); });
    onTriggered(BUTTON_GIFT, [this] { onGift(); });
    onTriggered(BUTTON_REMOVE, [this] { onRemove(); });
    closeOn(BUTTON_CLOSE);
    // Both stay disabled until data arrives: the gift status decides the one, the buddy's location
    // the other.
    setEnabled(BUTTON_GIFT, false);
    setEnabled(BUTTON_JOIN, false);
    setReducedSize(true);
    setLoading(true);
}

void PlayerProfilePopup::init(const std::string& playerId)
{
    // The id is kept because the buttons and the later requests use it long after this call. If
    // the request fails, that is only logged and the popup goes on showing its loading state.
    _playerId = playerId;
    Services::playerService()
        .requestPlayerDetails({playerId}, "name,picture,balance,level,number_of_friends,online")
        .then(lifetime(), [this](const engine::Json& reply) { fillData(reply); })
        .fail(lifetime(), [] { LOG.debug("Unable to retrieve Player Data from server!"); });
}

void PlayerProfilePopup::fillData(const engine::Json& reply)
{
    // One player was asked for, so only the first record matters. If it is not an object, the
    // popup stays in its loading state.
    const engine::Json& record = reply[0];
    if (!record.isObject()) {
        return;
    }
    setLoading(false);
    _playerName = record["nickname"].textOr("");
    setText(TEXT_NAME, _playerName);
    setText(TEXT_ONLINE, record["online"].truthy() ? "ONLINE" : "OFFLINE");
    // A damaged count leaves the line as it was, since the buddy store is not consulted for this
    // value.
    if (!isDamaged(record["friends"])) {
        setText(TEXT_BUDDIES, record["friends"].textOr(""));
    }
    // The picture arrives later, so the rest of the profile does not wait for it.
    AvatarHandler::getInstance()
        .add(record["playerId"].textOr(_playerId))
        .then(lifetime(), [this](const engine::TexturePtr& texture) { showPicture(texture); });

    BuddyRelationshipService& buddies = Services::buddyRelationshipService();
    // Null means that the player is not in the buddy store. The pointer is used only during this
    // call; the location, which is needed later, is copied into _location.
    const PlayerDetails* stored = buddies.isBuddy(_playerId) ? buddies.getBuddy(_playerId) : nullptr;
    // A number that the reply took out as damage shows what the buddy store holds of it, and nothing for a player
    // whom it does not hold.
    if (!isDamaged(record["level"])) {
        setText(TEXT_LEVEL, record["level"].textOr(""));
    } else if (stored) {
        setText(TEXT_LEVEL, std::to_string(stored->playerLevel));
    }
    if (!isDamaged(record["balanceSnapshot"])) {
        setText(TEXT_BALANCE, MathsUtils::simplifyLargeNumber(record["balanceSnapshot"].number()));
    } else if (stored && std::isfinite(stored->balance)) {
        setText(TEXT_BALANCE, MathsUtils::simplifyLargeNumber(stored->balance));
    }
    showRelationship(stored);
    Services::buddyGiftingStatus()
        .lookupStatusesByIds({_playerId})
        .then(lifetime(), [this](const std::vector<GiftableBuddy>& statuses) {
            // One id was asked for, so the first status is this player's. An empty answer keeps
            // the button disabled.
            setEnabled(BUTTON_GIFT, !statuses.empty() && statuses.front().eligible());
        });
}

// Chooses the buttons: a friend gets JOIN, GIFT and REMOVE, a player who has sent an invitation
// gets ACCEPT and IGNORE, and a stranger gets ADD BUDDY.
void PlayerProfilePopup::showRelationship(const PlayerDetails* stored)
{
    // With no stored record every test is false, which leaves a stranger with neither the friend's
    // nor the inviter's buttons.
    const auto is = [stored](const char* relationship) { return stored && stored->relationshipType == relationship; };
    const bool isFriend = is(PlayerDetails::FRIEND);
    const bool hasAsked = is(PlayerDetails::INVITATION_RECEIVED);
    // A buddy at the player's own table counts as having no location, since there is nowhere to
    // join them.
    const bool sitsElsewhere = stored && stored->location && stored->location->id != Services::tableService().tableId();
    _location = sitsElsewhere ? stored->location : std::nullopt;

    setVisible(BUTTON_ACCEPT, hasAsked);
    setVisible(BUTTON_IGNORE, hasAsked);
    // The button also stays for a player whose stored relationship is INVITATION_SEND.
    setVisible(BUTTON_ADD_BUDDY, !stored || is(PlayerDetails::INVITATION_SEND));
    for (const std::string_view forFriends : {BUTTON_JOIN, BUTTON_GIFT, BUTTON_REMOVE}) {
        setVisible(forFriends, isFriend);
    }
    // This reads _location, so it must follow the assignment above.
    setEnabled(BUTTON_JOIN, isJoiningFriendButtonEnabled());
    // Friends and inviters have a button in the second row and need the large card; the others fit
    // on the small one.
    setReducedSize(!isFriend && !hasAsked);
}

bool PlayerProfilePopup::isJoiningFriendButtonEnabled() const
{
    // Joining works only within the same type of game; without a location the test ends before
    // reading it.
    return _location && _location->gameType == Services::globalVars().gameType();
}

void PlayerProfilePopup::setLoading(bool loading)
{
    setVisible(LOADING, loading);
    // The value lines are not listed because DESCRIPTOR gives them no text; they stay blank until
    // fillData() writes to them.
    for (const std::string_view layerName : {NAME_BAR, TEXT_NAME, LABEL_LEVEL, LABEL_BUDDIES, LABEL_BALANCE}) {
        setVisible(layerName, !loading);
    }
}

void PlayerProfilePopup::showPicture(const engine::TexturePtr& texture)
{
    auto& holder = component<Sprite>(PICTURE_HOLDER);
    // The holder is emptied first, so a new picture replaces the old one instead of lying on top
    // of it.
    holder.disposeChildren();
    const auto image = holder.add<engine::Image>(texture);
    image->setTouchable(false);
    resizeAvatar(*image);
}

void PlayerProfilePopup::resizeAvatar(Node& picture)
{
    // Both sides are set, so a picture that is not square is stretched to 67 by 67.
    picture.setSize(PICTURE_SIZE, PICTURE_SIZE);
}

void PlayerProfilePopup::setReducedSize(bool reduced)
{
    setVisible(BG_SMALL, reduced);
    setVisible(BG_LARGE, !reduced);
    // The position is computed afresh rather than added to, so repeated calls do not drift. On a
    // stage 768 high the large card puts the popup at 384 and the small one at 484.
    setY(GameArea::stageHeight() / 2 + (reduced ? REDUCED_DROP : 0));
}

void PlayerProfilePopup::onAccept()
{
    Services::buddyRelationshipService().acceptFriendInvite(_playerId, true);
    track(RHOrvaneTrackerEvents::BUDDY_ACCEPT);
    close();
}

void PlayerProfilePopup::onIgnore()
{
    // The same call answers the invitation either way; false declines it.
    Services::buddyRelationshipService().acceptFriendInvite(_playerId, false);
    track(RHOrvaneTrackerEvents::BUDDY_IGNORE);
    close();
}

void PlayerProfilePopup::onAddBuddy()
{
    Services::buddyRelationshipService().requestAddFriend(_playerId);
    track(RHOrvaneTrackerEvents::BUDDY_SEND_INVITE);
    close();
}

void PlayerProfilePopup::onJoin()
{
    // The location is copied because closing all popups includes this one. From there on the code
    // uses the local copy and free functions, not the popup's members.
    if (const std::optional<PlayerLocation> location = _location) {
        PopupManager::getInstance().closeAllPopups();
        Services::dispatcher().dispatch(JoinBuddyButtonPressed{*location});
        track(RHOrvaneTrackerEvents::BUDDY_JOIN);
    }
}

void PlayerProfilePopup::onGift()
{
    Services::buddyRelationshipService().sendGift({_playerId});
    // This popup stays open after a gift, so the button is disabled to keep a second press from
    // sending another.
    setEnabled(BUTTON_GIFT, false);
    track(RHOrvaneTrackerEvents::BUDDY_GIFT);
}

void PlayerProfilePopup::onRemove()
{
    const auto question = PopupManager::getInstance().addPopup<ConfirmationPopup>(PopupManager::CONFIRMATION);
    question->setQuestionText(
        Language::getInstance().getPhrase(Language::CONFIRMATION_WANT_TO_REMOVE_X, {_playerName}));
    // Nothing is removed until the player confirms. The handler uses this popup, so it is tied to
    // its lifetime and not to the question's.
    question->on(ConfirmationPopup::CONFIRM, lifetime(), [this] { onRemoveConfirm(); });
}

void PlayerProfilePopup::onRemoveConfirm()
{
    Services::buddyRelationshipService().requestRemoveFriend(_playerId);
    track(RHOrvaneTrackerEvents::BUDDY_REMOVE);
    close();
}

}
