/*
 * Holds the players in one deque and ties them to the push server. Saved players are loaded first,
 * then missing house players are added, and only then are subscriptions listened to. The finders
 * search from the front and give null if nothing matches; addresses and session keys are compared
 * as digests, because their plain forms are not kept. Chips change silently until pushBalance is
 * called, while experience is pushed at once.
 */
#include "sandbox/server/players/Players.hpp"

#include "sandbox/server/players/HousePlayers.hpp"
#include "sandbox/server/players/Level.hpp"
#include "sandbox/server/players/Secrets.hpp"
#include "sandbox/server/push/PushServer.hpp"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

using engine::Json;

constexpr int FIRST_ACCOUNT_ID = 1001;
constexpr std::size_t MAX_SESSIONS = 8;

template <typename Test>
Player* firstOf(std::deque<Player>& players, Test test)
{
    const auto found = std::ranges::find_if(players, test);
    // The pointer outlives later additions, because a deque does not move its elements when it
    // grows at the end.
    return found == players.end() ? nullptr : &*found;
}

std::string addressDigestOf(std::string_view emailAddress)
{
    // Setting and finding an address both pass through here, so outer spaces and upper case make
    // no difference to a login.
    return digestOf(engine::toLowerCase(engine::trimmed(emailAddress)));
}

}

Players::Players(PushServer& push, const Json& saved)
    : _push(push)
{
    for (const Json& player : saved.items()) {
        _players.push_back(Player::fromJson(player));
    }
    for (Player& regular : makeHousePlayers()) {
        // A regular from an earlier run keeps the saved balance and experience; the table's values
        // serve for a first start.
        if (!find(regular.id)) {
            _players.push_back(std::move(regular));
        }
    }

    push.subscribed.connect(lifetime(), [this](const PushItem& item) {
        // Items with a table id concern a table and are ignored here. The balance and level go out
        // before the signal, ahead of whatever its listeners push.
        if (Player* player = item.tableId ? nullptr : find(item.playerId)) {
            pushBalance(*player);
            pushLevel(*player);
            connected.emit(*player);
        }
    });
    push.unsubscribed.connect(lifetime(), [this](const PushItem& item) {
        Player* player = item.tableId ? nullptr : find(item.playerId);
        // Two clients may subscribe to the same player, so the signal waits until the last one has
        // gone. This works because the push server drops a subscription before it reports it.
        if (player && !isOnline(*player)) {
            disconnected.emit(*player);
        }
    });
}

Player& Players::create(Player player)
{
    int id = FIRST_ACCOUNT_ID;
    // Takes the lowest free id: with 1001 and 1002 in use, the new account becomes 1003.
    while (find(std::to_string(id))) {
        ++id;
    }
    player.id = std::to_string(id);
    // The id and the balance overwrite whatever the caller has filled in.
    player.balance = STARTING_BALANCE;
    Player& added = _players.emplace_back(std::move(player));
    created.emit(added);
    return added;
}

Player* Players::find(std::string_view id)
{
    return firstOf(_players, [&](const Player& player) { return player.id == id; });
}

Player* Players::findByAddress(std::string_view emailAddress)
{
    const std::string digest = addressDigestOf(emailAddress);
    // Players without an address hold an empty digest, which equals no real one, so even an empty
    // address does not find them.
    return firstOf(_players, [&](const Player& player) { return player.addressDigest == digest; });
}

Player* Players::findByExternalId(std::string_view externalId)
{
    // Without the test for an empty id, the first player with no external id would match.
    return firstOf(_players,
                   [&](const Player& player) { return !externalId.empty() && player.externalId == externalId; });
}

Player* Players::findBySession(std::string_view sessionKey)
{
    const std::string digest = digestOf(sessionKey);
    return firstOf(_players,
                   [&](const Player& player) { return std::ranges::count(player.sessionDigests, digest) > 0; });
}

std::vector<Player*> Players::housePlayers()
{
    std::vector<Player*> regulars;
    for (Player& player : _players) {
        if (player.house) {
            regulars.push_back(&player);
        }
    }
    return regulars;
}

void Players::setCredentials(Player& player, std::string_view emailAddress, std::string_view password)
{
    player.addressDigest = addressDigestOf(emailAddress);
    player.passwordHash = hashPassword(password);
}

std::string Players::openSession(Player& player)
{
    // Keys are added at the end, so the first is the oldest. With eight sessions open, a ninth
    // login ends that one.
    if (player.sessionDigests.size() >= MAX_SESSIONS) {
        player.sessionDigests.erase(player.sessionDigests.begin());
    }
    std::string key = randomToken();
    // The caller gets the key itself just this once; it cannot be recovered from the digest.
    player.sessionDigests.push_back(digestOf(key));
    return key;
}

void Players::closeSession(Player& player, std::string_view sessionKey)
{
    std::erase(player.sessionDigests, digestOf(sessionKey));
}

void Players::forgetSessions()
{
    for (Player& player : _players) {
        player.sessionDigests.clear();
    }
}

bool Players::isOnline(const Player& player) const
{
    return player.house || _push.isSubscribed({player.id});
}

// The amount may be negative, but the balance stops at 0: taking 80 from 50 leaves 0. A caller
// that must refuse such a stake has to compare it with the balance beforehand.
void Players::addChips(Player& player, double amount)
{
    // Rounding to hundredths keeps fractional stakes from leaving binary dust in the balance.
    player.balance = std::max(0.0, std::round((player.balance + amount) * 100) / 100);
}

void Players::pushBalance(const Player& player)
{
    _push.toPlayer(player.id, "PLAYER_BALANCE", Json::object({{"balance", player.balance}}));
}

void Players::addExperience(Player& player, double points)
{
    const int before = Level::of(player.experience).number;
    player.experience += points;
    const int after = Level::of(player.experience).number;
    pushLevel(player);
    // One award may cross several levels, and each is reported in turn. From 1'900 experience,
    // 4'500 points lead to 6'400, past the thresholds 2'000 and 6'000, so levels 2 and 3 are
    // emitted.
    for (int level = before + 1; level <= after; ++level) {
        levelReached.emit(player, level);
    }
}

Json Players::toJson() const
{
    Json list = Json::array();
    for (const Player& player : _players) {
        list.push(player.toJson());
    }
    return list;
}

void Players::pushLevel(const Player& player)
{
    // A total of 6'400 is sent as level 3 with 400 points out of 6'000.
    const Level level = Level::of(player.experience);
    _push.toPlayer(player.id, "PLAYER_XP",
                   Json::object({{"level", level.number},
                                 {"points", level.points},
                                 {"toNextLevel", level.toNextLevel},
                                 {"gameType", "SLOTS"}}));
}

}
