/*
 * Puts the lobby together and keeps it in step with the player, the balance and the textures.
 * setUp builds the scene and the descriptor's components, subscribes to messages and then asks the
 * server for balance and level. Balances come in as messages, while the level reply goes to
 * onLevel, which chooses between maintenance notices, promotions and an offer. A tap on a machine
 * leaves as a dispatched message; a tap on the badge opens the profile popup, whose changes return
 * to the badge as events on the popup manager.
 */
#include "gamemodule/components/LobbyView.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/components/LobbyAvatar.hpp"
#include "gamemodule/components/LobbyMenu.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/data/Machines.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/messages/PlayNowButtonPressed.hpp"
#include "gamemodule/popups/RHMaintenancePopup.hpp"
#include "gamemodule/popups/RHPlayerProfileInLobbyPopup.hpp"
#include "games/slots/controlpanel/AnimatedNumber.hpp"
#include "games/slots/controlpanel/BalancePanel.hpp"
#include "games/slots/controlpanel/LobbyOptionsButton.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/popups/LoginGuest.hpp"
#include "games/trellion/popups/PlayerProfilePopup.hpp"
#include "games/trellion/promotions/PromotionMessage.hpp"
#include "games/trellion/resources/AssetMessages.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/social/SocialCenter.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/availability/ShowMaintenanceMessage.hpp"
#include "infrastructure/facebook/FacebookMessage.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/payments/SpecialOfferMediator.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "infrastructure/tracking/RHOrvaneTrackerEvents.hpp"

namespace reelhaven {
namespace {

using engine::Image;

// The types tie the entries of DESCRIPTOR to the branches of construct, so a new one has to be
// added in both places.
constexpr std::string_view TYPE_BALANCE_COMPONENT = "TYPE_BALANCE_COMPONENT";
constexpr std::string_view TYPE_AVATAR_COMPONENT = "TYPE_AVATAR_COMPONENT";
constexpr std::string_view TYPE_LOBBY_OPTIONS = "TYPE_LOBBY_OPTIONS";

// Built components are looked up by these layer names, and badge expects the one under BADGE to be
// a LobbyAvatar.
constexpr std::string_view BALANCE = "balance_component";
constexpr std::string_view BADGE = "avatar_component";

// The balance has no x here because setUp centres it on the visible width.
constexpr DescriptorLayer DESCRIPTOR[]{
    {.layerName = "setting_button", .type = TYPE_LOBBY_OPTIONS, .x = 66, .y = 704},
    {.layerName = BALANCE, .type = TYPE_BALANCE_COMPONENT, .y = 8},
    {.layerName = BADGE, .type = TYPE_AVATAR_COMPONENT, .x = 930, .y = 662, .scale = 0.7},
};

constexpr double FLOOR_ALPHA = 0.2;
constexpr double BEAM_SCALE = 2;
constexpr double BEAM_Y = -10;

/// A guest is offered an account once in each run.
void promptGuest()
{
    if (Services::playerService().isLoggedAs(LoginTypeEnum::AS_GUEST) && !LoginGuest::showed()) {
        OrvaneTrackingService::getInstance().trackEvent(RHOrvaneTrackerEvents::LOGIN_POPUP_OPENED_AUTOMATICALY);
        PopupManager::getInstance().addPopup(PopupManager::LOGIN_GUEST);
    }
}

/// Between asks for a balance or a level whose reply failed: long enough not to press a server that is struggling,
/// short enough that the panel soon shows chips again.
constexpr engine::Seconds RETRY_INTERVAL{30};

// This serves the announcement of coming maintenance; a game already closed is announced through
// the dispatcher in onLevel.
void showMaintenance(std::string_view kind, std::string_view countdown = {})
{
    PopupManager::getInstance().addPopup<RHMaintenancePopup>(PopupManager::MAINTENANCE_POPUP)->init(kind, countdown);
}

}

// The order matters: the scene comes first so that the components lie over it, stretch and the
// centring of the balance need built components, and listen reaches for both badge and carousel.
// The server is asked once the handlers are in place.
void LobbyView::setUp()
{
    SpriteWithDescriptor::setUp();
    setName("lobby");
    setScale(GameArea::scaleX(), GameArea::scaleY());
    composeTheScene();
    buildWithDescriptor(DESCRIPTOR);
    stretch();
    promptGuest();
    component(BALANCE).setX((GameArea::visibleWidth() - BalancePanel::PANEL_WIDTH) / 2);
    rebuildSocialCenter();
    listen();

    requestBalance();
    requestLevel();
    OrvaneTrackingService::getInstance().setplayerId(Services::playerService().playerId());
    OrvaneTrackingService::getInstance().trackEvent(RHOrvaneTrackerEvents::ENTER_LOBBY);
}

// Makes the lobby's own three types and leaves the others to the base class.
engine::NodePtr LobbyView::construct(const DescriptorLayer& layer)
{
    if (layer.type == TYPE_BALANCE_COMPONENT) {
        return engine::make<BalancePanel>(RHFonts::AVENIR_NEXT_CONDENSED_REELS_LD, AnimatedNumber::RH_BLUE, true);
    }
    if (layer.type == TYPE_AVATAR_COMPONENT) {
        return engine::make<LobbyAvatar>();
    }
    if (layer.type == TYPE_LOBBY_OPTIONS) {
        return engine::make<LobbyOptionsButton>();
    }
    return SpriteWithDescriptor::construct(layer);
}

void LobbyView::composeTheScene()
{
    const double width = GameArea::visibleWidth();
    // The view itself is scaled, so the stage height is divided by that scale to fill the stage
    // exactly: 1536 stage pixels at scale 2 are 768 here.
    const double height = GameArea::stageHeight() / GameArea::scaleY();

    const auto background = add<Sprite>();
    background->setName("background");
    background->add<Image>(AssetsManager::getTexture("bg_gradient"))->readjustSize(width, height);
    const auto floor = background->add<engine::Quad>(width, LobbyMenu::MASK_HEIGHT);
    floor->setY(height - LobbyMenu::MASK_HEIGHT);
    floor->setAlpha(FLOOR_ALPHA);
    // The floor is as high as the strip that shows the reflections, and fades out towards the
    // bottom of the screen.
    for (const std::size_t lowerCorner : {2, 3}) {
        floor->setVertexAlpha(lowerCorner, 0);
    }

    // The carousel reads the background's bounds in its constructor, so the background must
    // already have its picture and size.
    _menu = add<LobbyMenu>(*background);

    const auto beam = add<Image>(AssetsManager::getTexture("lightbeam"));
    beam->setScale(BEAM_SCALE);
    beam->setPosition((width - beam->width()) / 2, BEAM_Y);
    // The beam lies over the carousel and would otherwise take touches meant for the machines.
    beam->setTouchable(false);
}

void LobbyView::stretch()
{
    // On a view 176 wider than the design screen, the badge goes from 930 to 1106. The shift is
    // added to the present x, so a second call would move the badge again.
    badge().setX(badge().x() + GameArea::visibleWidth() - GameArea::DESIGNED_GAME_WIDTH);
}

LobbyAvatar& LobbyView::badge() const
{
    return component<LobbyAvatar>(BADGE);
}

void LobbyView::listen()
{
    Services::context().published<PlayerPtr>().bind(lifetime(),
                                                    [this](const PlayerPtr& player) { badge().setPlayer(player); });
    _menu->addEventListener(LobbyMenu::PLAY_GAME, this, &LobbyView::onPlayGame);
    addListener(BADGE, engine::TRIGGERED, this, &LobbyView::openProfile);

    engine::MessageBus& bus = Services::bus();
    // A log-in may change the player, so the social centre is made anew as well; a converted guest
    // account refreshes the badge alone.
    bus.on<ClientMessage>(lifetime(), ClientMessage::LOGGED_IN, [this] {
        badge().updateDisplay();
        rebuildSocialCenter();
    });
    bus.on<FacebookMessage>(lifetime(), FacebookMessage::GUEST_ACCOUNT_CONVERTED, [this] { badge().updateDisplay(); });
    bus.on<TexturesRestoredMessage>(lifetime(), [this] { onTexturesRestored(); });
    bus.on(this, &LobbyView::onBalance);
}

void LobbyView::requestBalance()
{
    // A balance that never came would leave the panel on its loading dots. A lost session is not asked again here:
    // the log-in that mends it opens the lobby afresh.
    Services::playerService().requestLatestBalance().fail(lifetime(), [this](const engine::ErrorPtr&) {
        if (!Services::sessionService().sessionLost()) {
            // Each failure arms one timer, so the asking goes on until a reply succeeds or the
            // session is lost. A request that fails after 1 second is repeated at 31 seconds. The
            // timer is bound to the view's lifetime and ends with it.
            engine::after(lifetime(), RETRY_INTERVAL, [this] { requestBalance(); });
        }
    });
}

void LobbyView::requestLevel()
{
    PlayerService& players = Services::playerService();
    // Without a player id nothing is sent and no retry is set, so the checks in onLevel do not run
    // either.
    if (const engine::OptionalText id = players.playerId()) {
        // The lobby's checks wait for the level, so a reply that failed, as one with damage in it does, is asked for
        // again like the balance.
        players.requestPlayerDetails({*id}, "level")
            .then(lifetime(), [this](const engine::Json& reply) { onLevel(reply); })
            .fail(lifetime(), [this](const engine::ErrorPtr&) {
                if (!Services::sessionService().sessionLost()) {
                    engine::after(lifetime(), RETRY_INTERVAL, [this] { requestLevel(); });
                }
            });
    }
}

void LobbyView::onLevel(const engine::Json& reply)
{
    badge().setPlayer(Services::playerService().player());

    MaintenanceService& maintenance = Services::maintenanceService();
    if (maintenance.isGameDisabled()) {
        // The mediator owns the closed game: it keeps one popup for it and takes it away once the server lets the
        // player in again.
        Services::dispatcher().dispatch(ShowMaintenanceMessage{ShowMaintenanceMessage::MAINTENANCE_STARTS_NOW});
    }
    if (maintenance.isMaintenanceScheduled()) {
        showMaintenance(ShowMaintenanceMessage::MAINTENANCE_SCHEDULED, maintenance.getMaintenanceCountdownTimeString());
    } else {
        // Promotions and the offer give way to a notice of scheduled maintenance. A reply without
        // items drops only the offer, since there is no level to choose it by.
        Services::dispatcher().dispatch(PromotionMessage{PromotionMessage::CHECK_PROMOTION});
        if (!reply.items().empty()) {
            Services::specialOfferMediator().showLobbyOffer(engine::toInt32(reply.items().front()["level"].number()));
        }
    }
}

// Translates the icon's name, which is all that the carousel knows, into the machine's variation.
// An id that matches no entry does nothing, and two machines sharing an icon would both be
// dispatched.
void LobbyView::onPlayGame(const std::string& buttonId)
{
    for (const MachineEntry& machine : MACHINES) {
        if (machine.icon == buttonId) {
            Services::dispatcher().dispatch(PlayNowButtonPressed{std::string(machine.variation)});
        }
    }
}

// requestBalance handles only failure; the amount itself reaches the panel here.
void LobbyView::onBalance(const PlayerBalanceMessage& message)
{
    auto& panel = component<BalancePanel>(BALANCE);
    panel.setBalance(message.balance, false);
    panel.updateDisplay(false);
}

void LobbyView::onTexturesRestored()
{
    // The handler is reset before the badge asks it for the picture again, so that the new request
    // does not meet its state from before the loss.
    AvatarHandler::getInstance().resetOnTextureLoss();
    badge().onTextureLoss();
    rebuildSocialCenter();
}

// Replaces the social centre instead of updating it. The old one is disposed of before its
// successor is made, and the new one is added as the last child, above the rest of the lobby.
void LobbyView::rebuildSocialCenter()
{
    if (_socialCenter) {
        _socialCenter->dispose();
    }
    _socialCenter = engine::make<SocialCenter>(SocialCenter::LOBBY_TABS);
    _socialCenter->setX(GameArea::visibleWidth());
    addChild(_socialCenter);
}

void LobbyView::openProfile()
{
    PopupManager& popups = PopupManager::getInstance();
    const PopupPtr popup = popups.addPopup(PopupManager::PLAYER_PROFILE_IN_LOBBY);
    // A null popup fails both casts, so nothing is initialised then.
    if (const auto own = std::dynamic_pointer_cast<RHPlayerProfileInLobbyPopup>(popup)) {
        own->init();
    } else if (const auto profile = std::dynamic_pointer_cast<PlayerProfilePopup>(popup)) {
        // The framework's registry, where it is the installed one, shows the player the public profile instead.
        profile->init(Services::playerService().playerId().value_or(""));
    }
    popups.addEventListener(RHPopupManager::NAME_CHANGED, this, &LobbyView::onNameChanged);
    popups.addEventListener(RHPopupManager::PICTURE_CHANGED, this, &LobbyView::onPictureChanged);
}

void LobbyView::onNameChanged(engine::Event<NameChange>& event)
{
    event.propagationStopped = true;
    // The name goes on the badge unshortened and stays until the stored promise is answered; then
    // the badge returns to the name of the player object.
    badge().showAnnouncedName(event.data.name, event.data.stored);
}

void LobbyView::onPictureChanged(engine::Event<>& event)
{
    event.propagationStopped = true;
    // This cancels a picture request still under way, so a picture asked for before the change
    // cannot replace the new one.
    badge().updateAvatar();
}

}
