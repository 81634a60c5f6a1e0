/*
 * Turns the players it is given into sorted, sectioned rows. addElement only records a player;
 * sortList picks those to be listed, reuses or makes their rows, disposes of the rest and has the
 * result placed. A touch on a row opens it, or closes the one that is open, and scrolls the list
 * to suit.
 */
#include "games/trellion/social/BuddyList.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Text.hpp"
#include "infrastructure/buddy/RelationshipStatusEnum.hpp"

#include <algorithm>
#include <array>
#include <tuple>

namespace reelhaven {

namespace {

using Row = BuddyListElement;

Row& asBuddyRow(const RowPtr& row)
{
    // The cast relies on sortList making every row as a BuddyListElement.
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
    // A known player's entry is left alone, so a repeat does not change its place among equal
    // names.
    const auto [member, isNew] = _members.try_emplace(buddy->playerId, Member{buddy, _given});
    if (isNew) {
        ++_given;
    } else if (!_rows.contains(buddy->playerId)) {
        // An existing row holds the record it was made with, and the sort must go by that same
        // record.
        member->second.record = buddy;
    }
    if (sortNow) {
        sortList();
    }
}

BuddyPtr BuddyList::removeElement(const std::string& playerId)
{
    const auto found = _rows.find(playerId);
    if (found == _rows.end()) {
        return nullptr;
    }
    // This copy keeps the row alive after both containers have let go of it, as its record is
    // still to be returned.
    const RowPtr row = found->second;
    _rows.erase(found);
    // Has to come before the sort, which would otherwise make the player a new row.
    _members.erase(playerId);
    std::erase(_elements, row);
    row->dispose();
    sortList();
    return asBuddyRow(row).buddy();
}

void BuddyList::sortList()
{
    struct Entry {
        std::size_t section;
        std::string name;
        std::uint64_t since;
        // Points into _members, which must not change while the entries are in use.
        const BuddyPtr* record;
    };
    std::vector<Entry> listed;
    for (const auto& [id, member] : _members) {
        if (isListed(*member.record)) {
            listed.push_back({sectionOf(*member.record), engine::toUpperCase(member.record->playerName.value_or("")),
                              member.since, &member.record});
        }
    }
    std::ranges::sort(listed, {}, [](const Entry& entry) { return std::tie(entry.section, entry.name, entry.since); });

    // A row in the player's hands, open or answering a request, stays although others have come before it.
    std::array<std::size_t, OFFLINE_PLAYERS + 1> shown{};
    std::vector<RowPtr> rows;
    std::unordered_map<std::string, RowPtr> kept;
    for (const Entry& entry : listed) {
        const BuddyPtr& buddy = *entry.record;
        const auto existing = _rows.find(buddy->playerId);
        const bool inHand =
            existing != _rows.end() && (asBuddyRow(existing->second).isOpen() || !existing->second->touchable());
        // With 100 requests shown, the next one is passed over unless its row is in hand; then the
        // section shows 101.
        if (shown.at(entry.section) >= ROWS_PER_SECTION && !inHand) {
            continue;
        }
        ++shown.at(entry.section);
        RowPtr row = existing != _rows.end() ? existing->second : nullptr;
        if (!row) {
            // Scrolling may attach it before it is placed, so it waits at the end.
            row = engine::make<Row>(0, buddy);
            row->setY(_totalHeight);
        }
        rows.push_back(row);
        kept.emplace(buddy->playerId, std::move(row));
    }
    for (const auto& [id, row] : _rows) {
        // The player is no longer listed, or has fallen behind the section's limit.
        if (!kept.contains(id)) {
            row->dispose();
        }
    }
    _elements = std::move(rows);
    _rows = std::move(kept);

    for (const RowPtr& row : _elements) {
        asBuddyRow(row).showName();
        asBuddyRow(row).updateState();
    }
    showNewOrder();
}

std::size_t BuddyList::chapterOf(const SocialListElement& row) const
{
    return sectionOf(*static_cast<const Row&>(row).buddy());
}

std::size_t BuddyList::sectionOf(const PlayerDetails& player)
{
    if (isRequest(player)) {
        return REQUESTS;
    }
    return player.location ? ONLINE_PLAYERS : OFFLINE_PLAYERS;
}

void BuddyList::onShowDetails(engine::Event<engine::Touch>& event)
{
    // Holds off further touches until the opening or closing has run its time.
    setTouchable(false);
    engine::after(lifetime(), Row::OPENING_TIME, [this] { setTouchable(true); });

    const double touchY = event.target.globalToLocal(event.data.position).y;
    const auto open = std::ranges::find_if(_elements, [](const RowPtr& row) { return asBuddyRow(row).isOpen(); });
    // With a row open, a touch on any row only closes the open one.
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
    // The finger is at offset + row.y() + touchY in the window, so this puts the row's top half an
    // opened row above it.
    double target = offset - Row::HALF_OF_OPENED + touchY;
    if (row.y() + target < 0) {
        target = -row.y();
    } else if (HEIGHT - offset < bottom) {
        // At the present offset the opened row ends below the window, so its bottom is brought to
        // the lower edge.
        target = HEIGHT - bottom;
    }
    scrollTo(nearestValid(target), Row::OPENING_TIME);
}

void BuddyList::closeRow(Row& row, double touchY)
{
    row.close();
    // Once closed, the row is no longer in hand and the sort may drop it, so it must not be used
    // afterwards.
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
