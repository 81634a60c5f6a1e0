#include "engine/core/Numbers.hpp"
#include "tests/support/scenario/PushLines.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace reelhaven {
namespace {

/// A server that really sends a change which the game cannot take sends it again whenever it is asked for it. The game
/// refuses it alone, and plays on with the changes after it, without asking the table for them again and again.
class RefusedChangeScenario : public testing_support::TableScenario {
protected:
    /// Changes the player's spins on their way from the server, as long as `change` says so.
    void changeSpins(std::function<bool(std::string& line)> change)
    {
        testing_support::changePushLines(server, [this, change = std::move(change)](std::string& line) {
            if (line.starts_with("U,") && engine::contains(line, "\\tReelsSpun\\t") && change(line)) {
                ++_changed;
            }
        });
    }

    /// Replaces `text`, wherever the line holds it, with `replacement`.
    static bool replaceIn(std::string& line, std::string_view text, std::string_view replacement)
    {
        const std::size_t at = line.find(text);
        if (at == std::string::npos) {
            return false;
        }
        line.replace(at, text.size(), replacement);
        return true;
    }

    /// Sits down, damages the heads from then on, and plays until the table follows the server.
    void sitDownAndPlayWithDamagedHeads()
    {
        sitDown();
        _headsDamaged = true;
        server.forgetRequests();
        expectToFollowTheServer();
    }

    int statusRequests() const
    {
        return static_cast<int>(std::ranges::count(server.commandWords(), "ObserverGetStatus"));
    }

    /// Ten quiet minutes later no document has been refused again, and the table is asked no more often than once a
    /// minute, the most that a quiet one asks by itself.
    void expectNoDocumentRefusedInTenQuietMinutes(int refusedBefore)
    {
        server.forgetRequests();
        game.advance(600s);
        EXPECT_EQ(log.count("Dropping a document whose increment makes no sense"), refusedBefore);
        EXPECT_LE(statusRequests(), 11);
    }

    /// Replaces lines of the head of every table document on its way once `_headsDamaged` is set: the balance (1), the
    /// increment (2) or the time-out (4), each with what its function gives.
    void changeHeads(std::vector<std::pair<std::size_t, std::function<std::string()>>> heads)
    {
        // From the last line to the first, so that a line replaced does not move those still to find.
        std::ranges::sort(heads, std::greater{}, [](const auto& head) { return head.first; });
        testing_support::changePushLines(server, [this, heads = std::move(heads)](std::string& line) {
            const std::size_t changes = line.find("\"changes\"");
            if (!_headsDamaged || !line.starts_with("U,") || changes == std::string::npos) {
                return;
            }
            for (const auto& [headLine, value] : heads) {
                std::size_t begin = changes;
                for (std::size_t each = 0; each < headLine; ++each) {
                    begin = line.find("\\n", begin) + 2;
                }
                // The time-out is the last line of a document without changes.
                const std::size_t end = std::min(line.find("\\n", begin), line.find('"', begin));
                line.replace(begin, end - begin, value());
            }
            ++_changed;
        });
    }

    void changeHeads(std::size_t headLine, std::function<std::string()> value)
    {
        changeHeads({{headLine, std::move(value)}});
    }

    int _changed = 0;
    bool _headsDamaged = false;
};

TEST_F(RefusedChangeScenario, StopsForSixReelsAreRefusedOnceAndTheTablePlaysOn)
{
    log.expectError("There are more stop positions than reels");
    // Every copy of the spin's stops, also those that the game's own requests bring, has a sixth.
    changeSpins([](std::string& line) {
        const std::size_t type = line.find("\\tReelsSpun\\t");
        const std::size_t end = line.find("\\n", type);
        line.insert(end == std::string::npos ? line.find('"', type) : end, "\\t7");
        return true;
    });
    sitDown();
    fixSpin([](const sandbox::Spin& spin) { return !spin.wins.empty(); });
    server.forgetRequests();
    spin();
    game.advance(3s);
    ASSERT_GE(_changed, 1);

    // The spin ends without its stops, as one without a result does, and takes the balance that the table settled on.
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    EXPECT_EQ(log.count("There are more stop positions than reels"), _changed);
    // Only the spin's own questions for its late result are asked: the refused change is never asked for.
    EXPECT_LE(statusRequests(), 2);

    server.forgetRequests();
    game.advance(60s);
    EXPECT_LE(statusRequests(), 1);
    expectToFollowTheServer();
}

TEST_F(RefusedChangeScenario, AChangeThatTheServerSendsAgainIsLeftBehindAndTheRestOfItsDocumentPlays)
{
    // The table keeps telling of the spin with a bet of a stake below nothing, which nothing in the game can show.
    bool armed = true;
    changeSpins(
        [&armed](std::string& line) { return armed && replaceIn(line, "\\tBetPlaced\\t", "\\tBetPlaced\\t-"); });
    sitDown();
    fixSpin([](const sandbox::Spin& spin) { return !spin.wins.empty(); });
    server.forgetRequests();
    spin();
    game.advance(5s);
    ASSERT_GE(_changed, 2);
    armed = false;

    // Refused as damage, the bet was asked for once; when it came again it was the server's, and the stops and the
    // win after it were shown.
    EXPECT_EQ(log.count("Dropping a BetPlaced change whose stake makes no sense"), 1);
    EXPECT_EQ(log.count("Leaving behind a BetPlaced change whose stake makes no sense"), 1);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    EXPECT_LE(statusRequests(), 2);

    server.forgetRequests();
    game.advance(60s);
    EXPECT_LE(statusRequests(), 1);
    expectToFollowTheServer();
}

TEST_F(RefusedChangeScenario, ABetWhoseBalanceIsNoNumberPlaysAndTheSettledBalanceIsShown)
{
    // The bet's balance is a word: the bet is told without a balance, and the reels stop on the server's stops and
    // show the balance that the bet was settled at.
    changeSpins([](std::string& line) {
        const std::size_t type = line.find("\\tBetPlaced\\t");
        if (type == std::string::npos) {
            return false;
        }
        const std::size_t balance = line.rfind("\\t", line.find("\\n", type));
        line.replace(balance + 2, line.find("\\n", type) - balance - 2, "lots");
        return true;
    });
    sitDown();
    fixSpin([](const sandbox::Spin& spin) { return !spin.wins.empty(); });
    server.forgetRequests();
    spin();
    game.advance(5s);
    ASSERT_GE(_changed, 1);

    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    EXPECT_LE(statusRequests(), 2);
    expectToFollowTheServer();
}

/// A balance that makes no sense is one field of its document: the balance stays as it was, and the changes play.
TEST_F(RefusedChangeScenario, ADocumentWhoseBalanceMakesNoSensePlaysItsChanges)
{
    changeHeads(1, [] { return "-5"; });
    sitDownAndPlayWithDamagedHeads();
    ASSERT_GE(_changed, 3);
    EXPECT_EQ(log.count("Dropping a document"), 0);
    EXPECT_GE(log.count("Keeping the balance as it was, since -5 makes no sense"), 3);
    EXPECT_EQ(statusRequests(), 0);
}

/// A server that really sends an increment that makes no sense sends it again when it is asked: the document is asked
/// for once, and then taken without it.
TEST_F(RefusedChangeScenario, AnIncrementThatTheServerSendsAgainIsLeftBehindAndTheChangesPlay)
{
    changeHeads(2, [] { return "2147483648"; });
    sitDownAndPlayWithDamagedHeads();
    ASSERT_GE(_changed, 3);
    EXPECT_EQ(log.count("Dropping a document whose increment makes no sense"), 1);
    EXPECT_LE(statusRequests(), 2);

    server.forgetRequests();
    game.advance(60s);
    EXPECT_LE(statusRequests(), 1);
}

/// The server's documents give by turns two increments that make no sense. Each is refused once, and left behind
/// whenever it comes again, however the two alternate.
TEST_F(RefusedChangeScenario, TwoIncrementsThatTakeTurnsAreEachRefusedOnce)
{
    int documents = 0;
    changeHeads(2, [&documents] { return documents++ % 2 == 0 ? "2147483648" : "2147483649"; });
    sitDownAndPlayWithDamagedHeads();
    ASSERT_GE(_changed, 4);
    EXPECT_EQ(log.count("Dropping a document whose increment makes no sense"), 2);
    EXPECT_LE(statusRequests(), 3);
    expectNoDocumentRefusedInTenQuietMinutes(2);
}

/// Every document gives an increment and a time-out that make no sense. The time-out is none, the increment is left
/// behind once it comes again, and the changes play after one ask.
TEST_F(RefusedChangeScenario, ADocumentWithAnIncrementAndATimeOutThatMakeNoSensePlaysAfterOneAsk)
{
    changeHeads({{2, [] { return "2147483648"; }}, {4, [] { return "RaceToSit\\t700000\\t1000"; }}});
    sitDownAndPlayWithDamagedHeads();
    ASSERT_GE(_changed, 3);
    EXPECT_EQ(log.count("Dropping a document whose increment makes no sense"), 1);
    EXPECT_GE(log.count("Reading no time-out, since the time-out's initial time makes no sense: 700000"), 3);
    EXPECT_LE(statusRequests(), 2);
    expectNoDocumentRefusedInTenQuietMinutes(1);
}

}
}
