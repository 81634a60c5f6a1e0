/*
 * Builds the layers for the given tabs, connects them to their mediators and slides the whole
 * panel between two x positions. A touch on a tab shows its layer's content at once, a drag moves
 * the panel with the finger, and the release decides whether it opens or closes. The _closed flag
 * changes only when a slide has arrived, and the release logic relies on that. Each child of the
 * panel must be a SocialLayer, because showContentOf casts them without a check.
 */
#include "games/trellion/social/SocialCenter.hpp"

#include "engine/tween/Tween.hpp"
#include "games/trellion/mediators/BuddyMediator.hpp"
#include "games/trellion/mediators/ChatMediator.hpp"
#include "games/trellion/mediators/FacebookMediator.hpp"
#include "games/trellion/mediators/GiftingMediator.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/social/BuddyLayer.hpp"
#include "games/trellion/social/ChatLayer.hpp"
#include "games/trellion/social/GiftLayer.hpp"
#include "games/trellion/social/SocialEvent.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>

namespace reelhaven {

namespace {

constexpr engine::Seconds SLIDE_TIME{0.3};

/// Dragged further right than this share of its open position, the panel closes.
constexpr double CLOSING_THRESHOLD = 1.05;

}

SocialCenter::SocialCenter(std::span<const std::string_view> tabs)
{
    setName("socialCenter");
    if (std::ranges::count(tabs, GIFT) > 0) {
        _giftLayer = add<GiftLayer>();
        Services::giftingMediator().startObserving(*_giftLayer);
        Services::buddyMediator().startObserving(*_giftLayer);
    }
    if (std::ranges::count(tabs, BUDDY) > 0) {
        _buddyLayer = add<BuddyLayer>();
        Services::buddyMediator().startObserving(*_buddyLayer);
        Services::facebookMediator().startObserving(*_buddyLayer);
        _buddyLayer->setLoginType(Services::playerService().getLoginType().value_or(""));
    }
    if (std::ranges::count(tabs, CHAT) > 0) {
        const PlatformEnum platform = Services::globalVars().platform();
        _chatLayer = add<ChatLayer>(platform == PlatformEnum::ANDROID || platform == PlatformEnum::AMAZON);
        Services::chatMediator().startObserving(*_chatLayer);
    }
    // The panel starts closed, with only the tabs in view.
    showContentOf(nullptr);

    addEventListener(engine::ADDED_TO_STAGE, this, &SocialCenter::onAddedToStage);
    addEventListener(SocialTab::TOUCH, this, &SocialCenter::onTabTouch);
    // Compares the address of the list, not its entries, so a copy of LOBBY_TABS would count as a
    // game view.
    const std::string_view viewType = tabs.data() == LOBBY_TABS ? SocialEvent::LOBBY : SocialEvent::GAME;
    on(SocialEvent::REQUEST_SOCIAL_VIEW_TYPE, lifetime(), [viewType](engine::Event<>& request) {
        // The answer is dispatched on the row that asked, so a listener on that row receives it.
        request.target.dispatchEvent(SocialEvent::SOCIAL_VIEW_UPDATE, viewType);
    });
}

void SocialCenter::resetOnTextureLoss()
{
    if (_giftLayer && _buddyLayer) {
        _giftLayer->resetOnTextureLoss();
        _buddyLayer->resetOnTextureLoss();
    }
}

void SocialCenter::onAddedToStage()
{
    // The stage's right edge in the parent's coordinates. If that is 1000 and the scale is 1, the
    // open position is 1000 - 600 = 400.
    _initialPosition = toParentX({GameArea::stageWidth(), 0});
    _openPosition = _initialPosition - WIDTH * scaleX();
    setX(_initialPosition);
}

void SocialCenter::onTabTouch(engine::Event<engine::Touch>& event)
{
    auto& layer = dynamic_cast<SocialLayer&>(*event.target.parent());
    switch (event.data.phase) {
    case engine::TouchPhase::Began:
        // Remembered until the release, where a tap on the tab that was already current closes an
        // open panel, and a tap on another only switches.
        _currentTabHasChanged = std::exchange(_currentTab, &event.target) != &event.target;
        showContentOf(&layer);
        break;
    case engine::TouchPhase::Moved:
        // The clamp keeps the panel from being dragged further out than open or further in than
        // closed.
        setX(std::clamp(toParentX(event.data.position), _openPosition, _initialPosition));
        break;
    case engine::TouchPhase::Ended:
        onTabReleased(layer);
        break;
    case engine::TouchPhase::Cancelled:
        // A cancelled touch decides nothing, so the panel goes back to the state in which it last
        // settled.
        _closed ? close() : open();
        break;
    }
}

void SocialCenter::onTabReleased(SocialLayer& layer)
{
    if (_closed) {
        // If the panel finished closing under the finger, that has hidden the content again.
        showContentOf(&layer);
        // Leaves _closed true until the slide ends, so the check below still sees a panel that was
        // closed and dispatches the event.
        open();
    } else if (!_currentTabHasChanged || x() > CLOSING_THRESHOLD * _openPosition) {
        // With the open position at 400, another tab's drag closes the panel from beyond 420, so a
        // slight shake of the finger does not.
        close();
    }
    if (_closed || _currentTabHasChanged) {
        dispatchEvent(layer.openEvent());
    }
}

void SocialCenter::open()
{
    engine::Tween(*this, SLIDE_TIME).to(X, _openPosition).onComplete([this] { _closed = false; }).start(lifetime());
}

void SocialCenter::close()
{
    const auto onClosed = [this] {
        _closed = true;
        // Hidden only on arrival, so the content stays visible while it slides out of view.
        showContentOf(nullptr);
    };
    engine::Tween(*this, SLIDE_TIME).to(X, _initialPosition).onComplete(onClosed).start(lifetime());
}

void SocialCenter::showContentOf(SocialLayer* shown)
{
    for (const engine::NodePtr& layer : children()) {
        static_cast<SocialLayer&>(*layer).setContentVisible(layer.get() == shown);
    }
    if (shown) {
        // Moved on top of its siblings, and only after the loop, since this reorders the children
        // being walked.
        setChildIndex(*shown, numChildren() - 1);
    }
}

double SocialCenter::toParentX(engine::Point global) const
{
    // Without a parent there is nothing to convert, and the global x is used as it is.
    return parent() ? parent()->globalToLocal(global).x : global.x;
}

}
