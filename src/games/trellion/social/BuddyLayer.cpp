/*
 * Connects the buddy list with the rest of the client through events. On reaching the stage, the
 * layer asks for the request count, the requests and the buddies. Arriving buddies are added
 * without a sort, and sortBuddies gathers them into a later one. An answered request is taken out
 * after a delay, and then the count is asked for again.
 */
#include "games/trellion/social/BuddyLayer.hpp"

#include "engine/core/Loop.hpp"
#include "games/trellion/mediators/FacebookMediator.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/social/BuddyList.hpp"
#include "games/trellion/social/SocialCenter.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

namespace {

constexpr engine::Point INVITE_BUTTON_CENTRE{540, 45};
constexpr engine::Seconds SORT_DELAY{1};

/// How long an answered request keeps its row.
constexpr engine::Seconds ANSWER_TIME{2};

}

BuddyLayer::BuddyLayer()
    : SocialLayer({.name = SocialCenter::BUDDY,
                   .title = "Friends",
                   .background = SocialBackground::BUDDY,
                   .tab = SocialTab::BUDDY,
                   .tabY = 400,
                   .openEvent = SocialCenter::OPEN_BUDDIES})
    , _list(content().add<BuddyList>())
    , _inviteButton(content().add<engine::Button>(AssetsManager::getTexture("social_plus")))
{
    _list->setPosition(BODY_POSITION);
    _inviteButton->setName("invite");
    _inviteButton->alignPivot();
    _inviteButton->setPosition(INVITE_BUTTON_CENTRE);
    _inviteButton->on(engine::TRIGGERED, lifetime(), [this] { dispatchEvent(FacebookEvent::INVITE_FRIENDS); });

    addEventListener(BuddyEvent::ACCEPT_REQUEST, this, &BuddyLayer::onAccept);
    addEventListener(BuddyEvent::REJECT_REQUEST, this, &BuddyLayer::onReject);
    addEventListener(BuddyEvent::UPDATE_BUDDIES, this, &BuddyLayer::onUpdateBuddies);
    // The listener belongs to the tab, so the count goes straight to it.
    addEventListener(BuddyEvent::UPDATE_AMOUNT_OF_REQUESTS, &tab(), &SocialTab::updateCounter);
    addEventListener(BuddyEvent::RELATIONSHIP_STATUS_CHANGED, this, &BuddyLayer::onRelationshipChanged);
    addEventListener(BuddyEvent::PLAYER_STATUS_CHANGED, this, &BuddyLayer::list);
    addEventListener(BuddyEvent::PLAYER_ONLINE_STATUS, this, &BuddyLayer::onOnlineStatus);
    addEventListener(engine::ADDED_TO_STAGE, this, &BuddyLayer::onAddedToStage);
}

void BuddyLayer::setLoginType(std::string_view loginType)
{
    _inviteButton->setVisible(Services::globalVars().platform() == PlatformEnum::FACEBOOK_CANVAS &&
                              loginType == LoginTypeEnum::WITH_FACEBOOK);
}

void BuddyLayer::onAddedToStage()
{
    dispatchEvent(BuddyEvent::REQUEST_AMOUNT_OF_REQUESTS);
    resetOnTextureLoss();
}

void BuddyLayer::resetOnTextureLoss()
{
    dispatchEvent(BuddyEvent::REQUEST_BUDDY_REQUESTS);
    dispatchEvent(BuddyEvent::REQUEST_ALL_BUDDIES);
}

void BuddyLayer::onUpdateBuddies(const Buddies& buddies)
{
    for (const BuddyPtr& buddy : buddies) {
        _list->addElement(buddy, false);
    }
    sortBuddies();
}

void BuddyLayer::onRelationshipChanged(const BuddyPtr& buddy)
{
    list(buddy);
    // The change may have added or ended a request.
    dispatchEvent(BuddyEvent::REQUEST_AMOUNT_OF_REQUESTS);
}

void BuddyLayer::onOnlineStatus(const BuddyPtr& buddy)
{
    // addElement keeps the old record while a player has a row, so the row has to go first. The
    // next sort makes a new one from this record.
    _list->removeElement(buddy->playerId);
    list(buddy);
}

void BuddyLayer::onAccept(const std::string& playerId)
{
    engine::after(lifetime(), ANSWER_TIME, [this, playerId] {
        // The row's own record is listed again, and its relationship decides at the next sort
        // where it belongs: a friend moves to the online or offline players. Without a row there
        // is nothing to list.
        if (const BuddyPtr buddy = _list->removeElement(playerId)) {
            list(buddy);
        }
        dispatchEvent(BuddyEvent::REQUEST_AMOUNT_OF_REQUESTS);
    });
}

void BuddyLayer::onReject(const std::string& playerId)
{
    engine::after(lifetime(), ANSWER_TIME, [this, playerId] {
        // Unlike after an acceptance, the record is not listed again.
        _list->removeElement(playerId);
        dispatchEvent(BuddyEvent::REQUEST_AMOUNT_OF_REQUESTS);
    });
}

void BuddyLayer::list(const BuddyPtr& buddy)
{
    _list->addElement(buddy, false);
    sortBuddies();
}

void BuddyLayer::sortBuddies()
{
    // Each call restarts the delay: changes at 0, 0.4 and 0.9 seconds lead to one sort at 1.9
    // seconds.
    _pendingSort.cancel();
    _pendingSort = engine::after(lifetime(), SORT_DELAY, [this] { _list->sortList(); });
}

}
