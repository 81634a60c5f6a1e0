#pragma once

#include "games/trellion/social/BuddyListElement.hpp"
#include "games/trellion/social/ChapteredList.hpp"

#include <set>

namespace reelhaven {

/// The buddy requests, the buddies at a table and the other buddies, each by name. One row at most is open.
class BuddyList final : public ChapteredList {
public:
    enum Section : std::size_t { REQUESTS, ONLINE_PLAYERS, OFFLINE_PLAYERS };

    BuddyList();

    /// A stranger gets no row, and nobody a second one. The new row is placed by the next sort.
    void addElement(const BuddyPtr& buddy, bool sortNow = true);

    /// Gives the row's record, or null if the player had no row.
    BuddyPtr removeElement(const std::string& playerId);

    /// Also drops the rows of former buddies, and adds those of strangers who have turned out to be buddies.
    void sortList();

private:
    std::size_t chapterOf(const SocialListElement& row) const override;

    void onShowDetails(engine::Event<engine::Touch>& event);
    void openRow(BuddyListElement& row, double touchY);
    void closeRow(BuddyListElement& row, double touchY);

    /// A buddy's presence may come before the names do, and an online buddy is not announced again with those.
    std::set<BuddyPtr> _strangers;
};

}
