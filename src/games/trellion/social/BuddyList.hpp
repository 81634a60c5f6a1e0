#pragma once

#include "games/trellion/social/BuddyListElement.hpp"
#include "games/trellion/social/ChapteredList.hpp"

#include <unordered_map>

namespace reelhaven {

/// The buddy requests, the buddies at a table and the other buddies, each by name. One row at most is open. Each
/// section shows its first rows, and the players after them come up as those go.
class BuddyList final : public ChapteredList {
public:
    enum Section : std::size_t { REQUESTS, ONLINE_PLAYERS, OFFLINE_PLAYERS };

    /// A hundred rows are a dozen windows of them to scroll through, more than a player reads through by finger for a
    /// name, while each row that is shown holds a dozen pictures, texts and buttons and asks for the player's details:
    /// the thousands of buddies of a long-standing player would take seconds to build and place.
    static constexpr std::size_t ROWS_PER_SECTION = 100;

    BuddyList();

    /// A stranger gets no row, and nobody a second one. The new row is made and placed by the next sort.
    void addElement(const BuddyPtr& buddy, bool sortNow = true);

    /// Gives the row's record, or null if the player had no row.
    BuddyPtr removeElement(const std::string& playerId);

    /// Also drops the rows of former buddies, and adds those of strangers who have turned out to be buddies, and of
    /// the players who now come among the first of their section.
    void sortList();

private:
    /// A player that the list has been given, in the order given, so that equal names keep their order.
    struct Member {
        BuddyPtr record;
        std::uint64_t since = 0;
    };

    std::size_t chapterOf(const SocialListElement& row) const override;
    static std::size_t sectionOf(const PlayerDetails& player);

    void onShowDetails(engine::Event<engine::Touch>& event);
    void openRow(BuddyListElement& row, double touchY);
    void closeRow(BuddyListElement& row, double touchY);

    /// Strangers among them: a buddy's presence may come before the names do, and an online buddy is not announced
    /// again with those.
    std::unordered_map<std::string, Member> _members;
    std::uint64_t _given = 0;

    /// The rows by player id.
    std::unordered_map<std::string, RowPtr> _rows;
};

}
