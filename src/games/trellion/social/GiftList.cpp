#include "games/trellion/social/GiftList.hpp"

#include "games/trellion/social/AppToUserGiftListElement.hpp"
#include "games/trellion/social/BonusGiftElement.hpp"
#include "games/trellion/social/SendGiftListElement.hpp"
#include "games/trellion/social/UserToUserGiftListElement.hpp"

#include <algorithm>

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
    if (!find(Kind::FromGame, gift.giftId())) {
        _elements.push_back(engine::make<AppToUserGiftListElement>(0, gift));
    }
}

void GiftList::addGift(const Gift& gift)
{
    if (!find(Kind::FromPlayer, gift.giftId)) {
        const auto row = engine::make<UserToUserGiftListElement>(0, gift);
        row->blockGift(_giftsRemainingToCollect == 0);
        _elements.push_back(row);
    }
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
        if (!find(Kind::Send, buddy->playerId)) {
            _elements.push_back(engine::make<SendGiftListElement>(0, buddy->playerId, buddy->playerName.value_or("")));
        }
    }
    sortElements();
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
    std::ranges::stable_sort(_elements, {}, sortKeyOf);
    showNewOrder();
}

void GiftList::removeCollectedOrExpiredGifts()
{
    for (const RowPtr& row : _elements) {
        if (asGiftRow(row).collected() || asGiftRow(row).expired()) {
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
