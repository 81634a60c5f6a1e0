#include "games/trellion/social/GiftList.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Sorting.hpp"
#include "games/trellion/social/AppToUserGiftListElement.hpp"
#include "games/trellion/social/BonusGiftElement.hpp"
#include "games/trellion/social/SendGiftListElement.hpp"
#include "games/trellion/social/UserToUserGiftListElement.hpp"
#include "infrastructure/buddy/RelationshipStatusEnum.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_set>

namespace reelhaven {

namespace {

using Kind = GiftRow::Kind;

GiftRow& asGiftRow(const RowPtr& row)
{
    return static_cast<GiftRow&>(*row);
}

bool isGift(const GiftRow& row)
{
    return row.kind() == Kind::FromGame || row.kind() == Kind::FromPlayer;
}

Kind kindOf(const AppToUserGift&)
{
    return Kind::FromGame;
}

Kind kindOf(const Gift&)
{
    return Kind::FromPlayer;
}

const std::string& idOf(const AppToUserGift& gift)
{
    return gift.giftId();
}

const std::string& idOf(const Gift& gift)
{
    return gift.giftId;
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
    addEventListener(GiftRow::SPENT, this, &GiftList::bringInWaitingGifts);
}

bool GiftList::addGift(const AppToUserGift& gift, bool room)
{
    if (GiftRow* row = find(Kind::FromGame, gift.giftId())) {
        static_cast<AppToUserGiftListElement*>(row)->setGift(gift);
        row->setListed(true);
        return true;
    }
    if (!room) {
        return false;
    }
    _elements.push_back(engine::make<AppToUserGiftListElement>(0, gift));
    remember(_elements.back());
    return true;
}

bool GiftList::addGift(const Gift& gift, bool room)
{
    if (GiftRow* row = find(Kind::FromPlayer, gift.giftId)) {
        static_cast<UserToUserGiftListElement*>(row)->setGift(gift);
        row->setListed(true);
        return true;
    }
    if (!room) {
        return false;
    }
    const auto made = engine::make<UserToUserGiftListElement>(0, gift);
    made->blockGift(_giftsRemainingToCollect == 0);
    _elements.push_back(made);
    remember(made);
    return true;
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

    // The first gifts of the server's list have rows, those of the game first, each kind soonest to expire first. A
    // gift that the player is at keeps its row, and those that are done with make room.
    _waitingGifts.clear();
    std::size_t inPlay = 0;
    for (const RowPtr& element : _elements) {
        const GiftRow& row = asGiftRow(element);
        inPlay += static_cast<std::size_t>(isGift(row) && row.waiting() && !row.collected() && !row.expired());
    }
    const auto take = [this, &inPlay](const auto& gift) {
        const GiftRow* row = find(kindOf(gift), idOf(gift));
        if (row && (row->waiting() || row->collected() || row->expired())) {
            // Counted already, or done with.
            addGift(gift, true);
        } else if (inPlay < GIFT_ROWS) {
            addGift(gift, true);
            ++inPlay;
        } else {
            _waitingGifts.emplace_back(gift);
        }
    };
    for (const AppToUserGift& gift : gifts.appToUserGifts) {
        take(gift);
    }
    for (const Gift& gift : gifts.userToUserGifts) {
        take(gift);
    }
    // A row that waits for the answer to a press, or that offers a gift back, stays under the player's finger. So does
    // an expired one, as it would until the tab is shown again.
    for (const RowPtr& element : _elements) {
        const GiftRow& row = asGiftRow(element);
        if (!row.listed() && !row.waiting() && !row.collected() && !row.expired()) {
            element->dispose();
        }
    }
    forgetDisposed();
    sortElements();
    validatePosition();
}

std::size_t GiftList::giftsInPlay() const
{
    return static_cast<std::size_t>(std::ranges::count_if(_elements, [](const RowPtr& element) {
        const GiftRow& row = asGiftRow(element);
        return isGift(row) && !row.collected() && !row.expired();
    }));
}

void GiftList::bringInWaitingGifts()
{
    bool added = false;
    for (std::size_t inPlay = giftsInPlay(); inPlay < GIFT_ROWS && !_waitingGifts.empty();) {
        const AnyGift gift = std::move(_waitingGifts.front());
        _waitingGifts.pop_front();
        std::visit(
            [this, &inPlay, &added](const auto& waiting) {
                // One that has expired meanwhile is left out, as the next list will leave it out.
                if (!(secondsUntilExpiry(waiting.expiryMillis) <= 0)) {
                    addGift(waiting, true);
                    ++inPlay;
                    added = true;
                }
            },
            gift);
    }
    if (added) {
        sortElements();
    }
}

void GiftList::addBonusGift(double secondsRemaining)
{
    if (GiftRow* row = find(Kind::Bonus, BonusGiftElement::GIFT_ID)) {
        static_cast<BonusGiftElement*>(row)->setSecondsRemaining(secondsRemaining);
    } else {
        _elements.push_back(engine::make<BonusGiftElement>(secondsRemaining));
        remember(_elements.back());
        sortElements();
    }
}

void GiftList::takeRecipient(const PlayerDetails& buddy)
{
    std::string name = buddy.playerName.value_or("");
    const auto [recipient, isNew] = _recipients.try_emplace(buddy.playerId, Recipient{name, _recipientsGiven});
    _recipientsGiven += static_cast<std::uint64_t>(isNew);
    recipient->second.name = name;
    if (GiftRow* row = find(Kind::Send, buddy.playerId)) {
        row->setTitle(std::move(name));
    }
}

void GiftList::addBuddies(const Buddies& buddies)
{
    for (const BuddyPtr& buddy : buddies) {
        takeRecipient(*buddy);
    }
    placeRecipients();
    sortElements();
}

void GiftList::updateBuddy(const BuddyPtr& buddy)
{
    if (isRelationshipType(RelationshipStatusEnum::FRIEND, buddy->relationshipType)) {
        _notYetBuddies.erase(buddy->playerId);
        takeRecipient(*buddy);
    } else {
        // A buddy no more keeps the row to send a gift from while the list lives, as a gift that the server no longer
        // lists keeps its row: the list takes rows away only as their gifts are collected or expire.
        if (!_recipients.contains(buddy->playerId)) {
            _notYetBuddies.insert_or_assign(buddy->playerId, buddy);
        }
        return;
    }
    // The changes of thousands of buddies come one by one, and are placed together.
    if (!std::exchange(_placementDue, true)) {
        engine::nextFrame(lifetime(), [this] {
            _placementDue = false;
            placeRecipients();
            sortElements();
            validatePosition();
        });
    }
}

void GiftList::placeRecipients()
{
    std::erase_if(_notYetBuddies, [this](const auto& entry) {
        const bool buddy = isRelationshipType(RelationshipStatusEnum::FRIEND, entry.second->relationshipType);
        if (buddy) {
            takeRecipient(*entry.second);
        }
        return buddy;
    });
    struct Entry {
        std::string name;
        std::uint64_t since;
        const std::string* playerId;
    };
    std::vector<Entry> byName;
    byName.reserve(_recipients.size());
    for (const auto& [id, recipient] : _recipients) {
        byName.push_back({engine::toUpperCase(recipient.name), recipient.since, &id});
    }
    // Only the first ones by name have rows, so only they need to be in order.
    const std::size_t shown = std::min(SEND_ROWS, byName.size());
    const auto key = [](const Entry& entry) { return std::tie(entry.name, entry.since); };
    std::ranges::partial_sort(byName, byName.begin() + static_cast<std::ptrdiff_t>(shown), {}, key);

    std::unordered_set<std::string_view> wanted;
    for (std::size_t index = 0; index < shown; ++index) {
        wanted.insert(*byName[index].playerId);
    }
    for (const RowPtr& element : _elements) {
        // A row that waits for the answer to a press stays under the player's finger.
        if (asGiftRow(element).kind() == Kind::Send && !wanted.contains(element->getPlayerId()) &&
            !element->waiting()) {
            element->dispose();
        }
    }
    forgetDisposed();
    for (std::size_t index = 0; index < shown; ++index) {
        const std::string& id = *byName[index].playerId;
        if (!find(Kind::Send, id)) {
            _elements.push_back(engine::make<SendGiftListElement>(index, id, _recipients.at(id).name));
            remember(_elements.back());
        }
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
    const std::size_t before = _elements.size();
    forgetDisposed();
    if (_elements.size() < before) {
        const std::size_t left = _elements.size();
        bringInWaitingGifts();
        if (_elements.size() == left) {
            sortElements();
        }
        validatePosition();
    }
}

void GiftList::forgetDisposed()
{
    if (std::erase_if(_elements, [](const RowPtr& row) { return row->disposed(); }) > 0) {
        std::erase_if(_rowsByKey, [](const auto& entry) { return entry.second->disposed(); });
    }
}

std::size_t GiftList::chapterOf(const SocialListElement& row) const
{
    return static_cast<const GiftRow&>(row).kind() == Kind::Send ? SEND_GIFTS : COLLECT_GIFTS;
}

std::string GiftList::keyOf(Kind kind, std::string_view id)
{
    return std::to_string(static_cast<int>(kind)) + ":" + std::string(id);
}

void GiftList::remember(const RowPtr& row)
{
    const GiftRow& gift = asGiftRow(row);
    _rowsByKey[keyOf(gift.kind(), gift.kind() == Kind::Send ? gift.getPlayerId() : gift.giftId())] = row;
}

GiftRow* GiftList::find(Kind kind, const std::string& id) const
{
    const auto found = _rowsByKey.find(keyOf(kind, id));
    return found == _rowsByKey.end() ? nullptr : &asGiftRow(found->second);
}

}
