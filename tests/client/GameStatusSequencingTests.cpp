#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/game/GameStatusService.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "tests/support/LoopTest.hpp"

namespace reelhaven {
namespace {

using testing::ElementsAre;

/// The status service between a bus and a record of the changes that it hands over.
struct GameStatusSequencing : testing_support::LoopTest {
    GameStatusSequencing()
    {
        bus.on<Change>(owner, [this](const Change& change) {
            handedOver.push_back(engine::numberToText(change.increment) + change.type.value_or("") +
                                 (change.isIncrementBacked ? "" : "?"));
        });
    }

    /// A running document of table 101 whose head gives this increment, with changes of these increments and types.
    void receive(std::uint32_t increment, const std::vector<std::pair<double, const char*>>& changes,
                 bool isInitial = false, const char* tableId = "101")
    {
        std::vector<Change> list;
        for (const auto& [number, type] : changes) {
            list.push_back(Change{.increment = number, .type = type, .tableId = tableId});
        }
        service.gameStatusChangesMessageHandler(
            {.changes = std::move(list), .increment = increment, .isInitialStatus = isInitial});
    }

    engine::MessageBus bus;
    OrvaneMessageDispatcher dispatcher{bus};
    GameStatusService service{dispatcher};
    std::vector<std::string> handedOver;
};

// A document whose head was damaged down to the increment before it hands its changes over unbacked; a later document
// that brings them again must not hand them over a second time.
TEST_F(GameStatusSequencing, AChangeHandedOverUnbackedIsNotHandedOverAgain)
{
    receive(10, {{10, "Joined"}});
    receive(10, {{11, "Spun"}, {12, "Won"}});
    receive(13, {{11, "Spun"}, {12, "Won"}, {13, "Ended"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "11Spun?", "12Won?", "13Ended"));

    // Once backed, they are forgotten, and sequencing alone keeps them from coming again.
    handedOver.clear();
    receive(14, {{11, "Spun"}, {12, "Won"}, {13, "Ended"}, {14, "Bet"}});
    EXPECT_THAT(handedOver, ElementsAre("14Bet"));
}

// A damaged change line must not hide the true change of its increment, nor hide a change at another table.
TEST_F(GameStatusSequencing, OnlyTheSameChangeAtTheSameTableIsPassedOver)
{
    receive(10, {{10, "Joined"}});
    receive(10, {{11, "Spxn"}, {2000000000, "Won"}});
    receive(11, {{11, "Spun"}});
    receive(12, {{12, "Won"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "11Spxn?", "2000000000Won?", "11Spun", "12Won"));

    handedOver.clear();
    receive(12, {{2000000000, "Won"}});
    receive(3, {{1, "GameStarted"}, {2000000000, "Won"}}, true, "102");
    EXPECT_THAT(handedOver, ElementsAre("1GameStarted", "2000000000Won?"));
}

// One change damaged far ahead, in a document whose head says the same, would hide every change after it. Documents
// that keep coming behind it, with changes after the first of them, show that it was not the server's, and sequencing
// goes on from there.
TEST_F(GameStatusSequencing, ChangesThatKeepComingBehindAChangeDamagedFarAheadAreHandedOver)
{
    receive(10, {{10, "Joined"}});
    receive(2147483647, {{2147483647, "Won"}});
    receive(11, {});
    receive(11, {});
    receive(12, {{12, "Spun"}});
    receive(13, {{13, "Won"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "2147483647Won", "12Spun", "13Won"));
}

// The first true document after a change damaged far ahead is behind it too, and it is the second that shows the
// damage. The first one's changes are still the server's, and the game must have them, in order. Changes that the game
// was given before the damaged one, in the same document, are not given again.
TEST_F(GameStatusSequencing, TheFirstDocumentBehindAChangeDamagedFarAheadIsHandedOverToo)
{
    receive(10, {{10, "Joined"}});
    receive(2147483647, {{11, "Bet"}, {2147483647, "Won"}});
    receive(12, {{11, "Bet"}, {12, "Spun"}});
    receive(13, {{13, "Won"}});
    receive(14, {{14, "Ended"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "11Bet", "2147483647Won", "12Spun", "13Won", "14Ended"));
}

// While the game waits behind such a change, it asks for the table's status, and the answers and repeats that come are
// behind too. None of them may take the place of the true document that came first.
TEST_F(GameStatusSequencing, AnAnswerBehindAChangeDamagedFarAheadDoesNotPushOutTheTrueDocumentBeforeIt)
{
    receive(10, {{10, "Joined"}});
    receive(2147483647, {{2147483647, "Won"}});
    receive(11, {{11, "Spun"}});
    receive(11, {});
    receive(10, {{10, "Joined"}});
    receive(12, {{12, "Won"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "2147483647Won", "11Spun", "12Won"));
}

// A change like the damaged one, under a number of its own, is another of the server's: the table can refuse two bets
// in a row. And a second change damaged far ahead on the first document behind does not keep the game from going on.
TEST_F(GameStatusSequencing, AChangeLikeTheDamagedOneIsTheServersOwnAndASecondDamageIsLeftBehindToo)
{
    receive(10, {{10, "Joined"}});
    receive(2147483647, {{2147483647, "BetFailed"}});
    receive(12, {{12, "BetFailed"}});
    receive(13, {{13, "Won"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "2147483647BetFailed", "12BetFailed", "13Won"));

    handedOver.clear();
    receive(2147483647, {{2147483647, "Won"}});
    receive(1000000, {{1000000, "Spun"}});
    receive(14, {{14, "Bet"}});
    receive(15, {{15, "Spun"}});
    EXPECT_THAT(handedOver, ElementsAre("2147483647Won", "14Bet", "15Spun"));
}

// Two changes damaged far ahead, one unbacked and one backed, leave the game no nearer to where the table stands. The
// server's next documents still bring it back, with nothing lost.
TEST_F(GameStatusSequencing, TwoChangesDamagedFarAheadAreBothLeftBehind)
{
    receive(10, {{10, "Joined"}});
    receive(11, {{11, "Bet"}, {2000000000, "Won"}});
    receive(12, {{12, "Won"}});
    receive(2147483647, {{13, "Bet"}, {2147483647, "Lost"}});
    receive(14, {{14, "Spun"}});
    receive(15, {{15, "Won"}});
    receive(16, {{16, "Ended"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "11Bet", "2000000000Won?", "12Won", "13Bet", "2147483647Lost",
                                        "14Spun", "15Won", "16Ended"));
}

// A head damaged alone is left behind from the newest change given, and no change the game has not had is dropped.
TEST_F(GameStatusSequencing, AHeadDamagedAloneHidesNoChange)
{
    receive(10, {{10, "Joined"}});
    receive(2147483647, {});
    receive(13, {{10, "Joined"}, {11, "Spun"}, {12, "GameStarted"}, {13, "Won"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "11Spun", "12GameStarted", "13Won"));
}

// A document behind what the game has been given is a repeat. So are two that come in an order the server never sent,
// one behind after a document that was not, and repeats in the server's order that bring nothing newer than what the
// game had been given before its newest change.
TEST_F(GameStatusSequencing, DocumentsBehindThatDoNotGoOnInTheServersOrderAreRepeats)
{
    receive(10, {{10, "Joined"}});
    receive(13, {{11, "Spun"}, {12, "Won"}, {13, "Ended"}});
    receive(12, {{11, "Spun"}, {12, "Won"}});
    receive(11, {{11, "Spun"}});
    receive(14, {{14, "Bet"}});
    receive(12, {{12, "Won"}});
    receive(15, {{15, "Spun"}});
    receive(13, {{13, "Ended"}});
    receive(16, {{16, "Won"}});
    receive(14, {{14, "Bet"}});
    receive(15, {{15, "Spun"}});
    receive(16, {{16, "Won"}});
    receive(17, {{17, "Ended"}});
    EXPECT_THAT(handedOver,
                ElementsAre("10Joined", "11Spun", "12Won", "13Ended", "14Bet", "15Spun", "16Won", "17Ended"));
}

// Changes that came unbacked, and that a later document backed, have been given as well: their repeats are no more
// than repeats.
TEST_F(GameStatusSequencing, RepeatsOfChangesThatCameUnbackedAreRepeats)
{
    receive(10, {{10, "Joined"}});
    receive(10, {{11, "Spun"}, {12, "Won"}});
    receive(12, {});
    receive(13, {{13, "Ended"}});
    receive(11, {{11, "Spun"}});
    receive(12, {{11, "Spun"}, {12, "Won"}});
    receive(13, {{13, "Ended"}});
    receive(14, {{14, "Bet"}});
    EXPECT_THAT(handedOver, ElementsAre("10Joined", "11Spun?", "12Won?", "13Ended", "14Bet"));
}

}
}
