#include "games/trellion/social/GiftList.hpp"

#include "engine/core/Sorting.hpp"
#include "games/trellion/social/AppToUserGiftListElement.hpp"
#include "games/trellion/social/BonusGiftElement.hpp"
#include "games/trellion/social/SendGiftListElement.hpp"
#include "games/trellion/social/UserToUserGiftListElement.hpp"
#include "infrastructure/buddy/RelationshipStatusEnum.hpp"

namespace reelhaven {

namespace {

using Kind = GiftRow::Kind;

GiftRow& asGiftRow(const RowPtr& row)
{
    return static_cast<GiftRow&>(*row);
}

std::pair<Kind, std::string> sortKeyOf(const RowPtr& row)
{
    const Kind kind = asGiftRow(row).kind();
    return {kind, kind == Kind::Send ? engine::toUpperCase(row->title()) : ""};
}

}

GiftList::GiftList()
    : ChapteredList({"COLLECT GIFTS", "SEND GIFTS"})
{
}

void GiftList::addGift(const AppToUserGift& gift)
{
    if (GiftRow* row = find(Kind::FromGame, gift.giftId())) {
        static_cast<AppToUserGiftListElement*>(row)->setGift(gift);
        row->setListed(true);
    } else {
        _elements.push_back(engine::make<AppToUserGiftListElement>(0, gift));
    }
}

void GiftList::addGift(const Gift& gift)
{
    if (GiftRow* row = find(Kind::FromPlayer, gift.giftId)) {
        static_cast<UserToUserGiftListElement*>(row)->setGift(gift);
        row->setListed(true);
    } else {
        const auto made = engine::make<UserToUserGiftListElement>(0, gift);
        made->blockGift(_giftsRemainingToCollect == 0);
        _elements.push_back(made);
    }
}

void GiftList::updateGifts(const GiftLists& gifts)
{
    for (const RowPtr& element : _elements) {
        GiftRow& row = asGiftRow(element);
        // Without the gifting API's answer the list lacks the gifts that only it gives, and says nothing of those.
        const auto* fromGame = dynamic_cast<const AppToUserGiftListElement*>(&row);
        const bool known =
            row.kind() == Kind::FromPlayer ||
            (fromGame && (gifts.newAppGiftsListed || fromGame->gift().type != AppToUserGift::GIFT_TYPE_NEW));
        if (known) {
            row.setListed(false);
        }
    }
    for (const AppToUserGift& gift : gifts.appToUserGifts) {
        addGift(gift);
    }
    for (const Gift& gift : gifts.userToUserGifts) {
        addGift(gift);
    }
    // A row that waits for the answer to a press, or that offers a gift back, stays under the player's finger. So does
    // an expired one, as it would until the tab is shown again.
    for (const RowPtr& element : _elements) {
        const GiftRow& row = asGiftRow(element);
        if (!row.listed() && !row.waiting() && !row.collected() && !row.expired()) {
            element->dispose();
        }
    }
    std::erase_if(_elements, [](const RowPtr& row) { return row->disposed(); });
    sortElements();
    validatePosition();
}

void GiftList::addBonusGift(double secondsRemaining)
{
    if (GiftRow* row = find(Kind::Bonus, BonusGiftElement::GIFT_ID)) {
        static_cast<BonusGiftElement*>(row)->setSecondsRemaining(secondsRemaining);
    } else {
        _elements.push_back(engine::make<BonusGiftElement>(secondsRemaining));
        sortElements();
    }
}

void GiftList::addBuddies(const Buddies& buddies)
{
    for (const BuddyPtr& buddy : buddies) {
        std::string name = buddy->playerName.value_or("");
        if (GiftRow* row = find(Kind::Send, buddy->playerId)) {
            row->setTitle(std::move(name));
        } else {
            _elements.push_back(engine::make<SendGiftListElement>(0, buddy->playerId, std::move(name)));
        }
    }
    sortElements();
}

void GiftList::updateBuddy(const BuddyPtr& buddy)
{
    if (isRelationshipType(RelationshipStatusEnum::FRIEND, buddy->relationshipType)) {
        addBuddies({buddy});
    } else if (GiftRow* row = find(Kind::Send, buddy->playerId)) {
        row->dispose();
        std::erase_if(_elements, [](const RowPtr& element) { return element->disposed(); });
        sortElements();
        validatePosition();
    }
}

void GiftList::setGiftsRemainingToCollectToday(int count)
{
    _giftsRemainingToCollect = count;
    for (const RowPtr& row : _elements) {
        if (auto* gift = dynamic_cast<UserToUserGiftListElement*>(row.get())) {
            gift->blockGift(count == 0);
        }
    }
}

void GiftList::sortElements()
{
    engine::stableSortByKey(_elements, sortKeyOf);
    showNewOrder();
}

void GiftList::removeCollectedOrExpiredGifts()
{
    for (const RowPtr& row : _elements) {
        if (asGiftRow(row).collected() || asGiftRow(row).expired() || (!asGiftRow(row).listed() && !row->waiting())) {
            row->dispose();
        }
    }
    if (std::erase_if(_elements, [](const RowPtr& row) { return row->disposed(); }) > 0) {
        sortElements();
        validatePosition();
    }
}

std::size_t GiftList::chapterOf(const SocialListElement& row) const
{
    return static_cast<const GiftRow&>(row).kind() == Kind::Send ? SEND_GIFTS : COLLECT_GIFTS;
}

GiftRow* GiftList::find(Kind kind, const std::string& id) const
{
    for (const RowPtr& element : _elements) {
        GiftRow& row = asGiftRow(element);
        if (row.kind() == kind && (kind == Kind::Send ? row.getPlayerId() : row.giftId()) == id) {
            return &row;
        }
    }
    return nullptr;
}

}
