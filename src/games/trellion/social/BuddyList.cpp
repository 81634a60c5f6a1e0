#include "games/trellion/social/BuddyList.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Sorting.hpp"
#include "infrastructure/buddy/RelationshipStatusEnum.hpp"

#include <algorithm>
#include <utility>

namespace reelhaven {

namespace {

using Row = BuddyListElement;

Row& asBuddyRow(const RowPtr& row)
{
    return static_cast<Row&>(*row);
}

bool isRequest(const PlayerDetails& player)
{
    return isRelationshipType(RelationshipStatusEnum::INVITATION_RECEIVED, player.relationshipType);
}

bool isListed(const PlayerDetails& player)
{
    return isRequest(player) || isRelationshipType(RelationshipStatusEnum::FRIEND, player.relationshipType);
}

}

BuddyList::BuddyList()
    : ChapteredList({"REQUESTS", "ONLINE PLAYERS", "OFFLINE PLAYERS"})
{
    addEventListener(Row::SHOW_DETAILS, this, &BuddyList::onShowDetails);
}

void BuddyList::addElement(const BuddyPtr& buddy, bool sortNow)
{
    if (!isListed(*buddy)) {
        _strangers.insert(buddy);
        return;
    }
    _strangers.erase(buddy);
    if (std::ranges::count(_elements, buddy->playerId, &Row::getPlayerId) > 0) {
        return;
    }
    // Scrolling may attach it before it is sorted, so it waits at the end.
    _elements.push_back(engine::make<Row>(0, buddy));
    _elements.back()->setY(_totalHeight);
    if (sortNow) {
        sortList();
    }
}

BuddyPtr BuddyList::removeElement(const std::string& playerId)
{
    const auto found = std::ranges::find(_elements, playerId, &Row::getPlayerId);
    if (found == _elements.end()) {
        return nullptr;
    }
    const RowPtr row = *found;
    _elements.erase(found);
    row->dispose();
    sortList();
    return asBuddyRow(row).buddy();
}

void BuddyList::sortList()
{
    for (const BuddyPtr& player : std::exchange(_strangers, {})) {
        addElement(player, false);
    }
    for (const RowPtr& row : _elements) {
        if (!isListed(*asBuddyRow(row).buddy())) {
            row->dispose();
        }
    }
    std::erase_if(_elements, [](const RowPtr& row) { return row->disposed(); });

    engine::stableSortByKey(_elements, [this](const RowPtr& row) {
        return std::pair(chapterOf(*row), engine::toUpperCase(asBuddyRow(row).buddy()->playerName.value_or("")));
    });
    for (const RowPtr& row : _elements) {
        asBuddyRow(row).showName();
        asBuddyRow(row).updateState();
    }
    showNewOrder();
}

std::size_t BuddyList::chapterOf(const SocialListElement& row) const
{
    const PlayerDetails& player = *static_cast<const Row&>(row).buddy();
    if (isRequest(player)) {
        return REQUESTS;
    }
    return player.location ? ONLINE_PLAYERS : OFFLINE_PLAYERS;
}

void BuddyList::onShowDetails(engine::Event<engine::Touch>& event)
{
    setTouchable(false);
    engine::after(lifetime(), Row::OPENING_TIME, [this] { setTouchable(true); });

    const double touchY = event.target.globalToLocal(event.data.position).y;
    const auto open = std::ranges::find_if(_elements, [](const RowPtr& row) { return asBuddyRow(row).isOpen(); });
    if (open != _elements.end()) {
        closeRow(asBuddyRow(*open), touchY);
    } else {
        openRow(dynamic_cast<Row&>(event.target), touchY);
    }
}

void BuddyList::openRow(Row& row, double touchY)
{
    row.open();
    placeRows();

    // The row opens about the finger, as far as the window lets it.
    const double offset = container().y();
    const double bottom = row.y() + row.height();
    double target = offset - Row::HALF_OF_OPENED + touchY;
    if (row.y() + target < 0) {
        target = -row.y();
    } else if (HEIGHT - offset < bottom) {
        target = HEIGHT - bottom;
    }
    scrollTo(nearestValid(target), Row::OPENING_TIME);
}

void BuddyList::closeRow(Row& row, double touchY)
{
    row.close();
    sortList();

    const double offset = container().y();
    double target = offset + touchY - Row::HEIGHT / 2;
    if (offset + Row::HALF_OF_OPENED + touchY > 0) {
        target = 0;
    } else if (!validPosition()) {
        // The list has become too short for its offset, and stays at its end.
        target = offset;
    }
    scrollTo(nearestValid(target), Row::OPENING_TIME);
}

}
