#include "engine/core/Range.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/services/ChangeTypes.hpp"
#include "gamemodule/services/ReelhavenServerSender.hpp"
#include "gamemodule/services/ReelhavenService.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/game/Change.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace reelhaven {
namespace {

using engine::Json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

struct TableProtocolScenario : testing_support::Scenario {
    TableProtocolScenario()
    {
        game.start();
        engine::Log::addObserver(owner, [this](const engine::LogEntry& entry) {
            if (entry.logger == "ChangeReader") {
                decoded.emplace_back(entry.text);
            }
        });
    }

    /// The messages that a change gives, in their text form. Its fields are written with blanks here.
    std::vector<std::string> decode(const std::string& line, bool initial = false)
    {
        const auto fields = engine::split(line, " ");
        game.service<ReelhavenService>().processChange({.increment = ++increment,
                                                        .type = fields.front(),
                                                        .details = {fields.begin() + 1, fields.end()},
                                                        .balance = 900,
                                                        .isInitialRendering = initial});
        return std::exchange(decoded, {});
    }

    ReelhavenServerSender& senderAtTable()
    {
        game.service<TableService>().assignPlayerToTable("101", "", "normal");
        game.advance(1s);
        return game.service<ReelhavenServerSender>();
    }

    std::vector<std::string> decoded;
    double increment = 0;
};

TEST_F(TableProtocolScenario, ChangesAreReadByTheirLayouts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ReelsSpun 7 x 9", "[ReelsSpunCommand]: reelIndexes=7,0,9,0,0"},
        {"BS 50", "newBalance=50, totalWinAmount=0, winType=null, bigWin=false, winDetails=null"},
        {"BS 50 BIG 3,40,3,L|12,100,5,B", "totalWinAmount=140, winType=BIG, bigWin=true, winDetails=[WinningLineData]: "
                                          "type=L, lineNumber=3, amount=40, numSymbols=3,"},
        {"ScatteredBonus 12.25chips", "bonusAmount=12.3"},
        {"WheelsCollected 4 1 2 0 0 2 4 3 1",
         "allWheelsCollected=[WheelData]: seatNumber=4, wheelsNum=2, bonusAmount=4"},
        {"SeatedAtWheel 3 0 0 s", "starPlayerSeat=false"},
        {"WheelOfFortuneSpun 95 8 30 240 1240 6 2.5 10", "seatNumber=6, bonusAmount=2.5, bonusMultiplier=10, "
                                                         "totalAmount=NaN, newBalance=NaN, finalStoppingPosition=95"},
        {"SelectLuckyPosition Tombs 5 5,,6|", "winnerSeatNumbers=5,6, loserSeatNumbers=, timeRemaining=0"},
        {"GummyFallBonusGameResults red,blue 2:7.5:0,5", "seat=2, bonusBank=7.5, luckyPositions=0,5, balance=900"},
        {"BonusGameResults Spikes,1:20|Boulder,4:10 Chalice", "bonusRoundType=Boulder, isWinner=false, seatNumber=4, "
                                                              "winnings=10, winners=, isInitialRendering=false"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_THAT(decode(line), ElementsAre(testing::HasSubstr(expected))) << line;
    }
}

/// Every value that the readings of a change's details name, its examples and its edge cases are taken, and read as
/// they say: a field that is empty, holds no number or is missing reads as 0 (an amount that is no number as NaN), a
/// whole number is cut toward zero, and a seat or an option is passed on as the server gives it, for whoever shows it
/// to ignore one that it does not have.
TEST_F(TableProtocolScenario, EveryValueThatTheReadingsNameIsTaken)
{
    struct Row {
        const char* meaning;
        const char* line;
        const char* gives;
    };
    const Row rows[] = {
        {"a seat past the table's eleven is passed on", "SeatLeft 11 0", "seatNumber=11, newBalance=0"},
        {"a seat left empty reads as seat 0", "SeatLeft  5", "seatNumber=0, newBalance=5"},
        {"a seat that is no number reads as seat 0", "SeatKicked x", "seatNumber=0"},
        {"a missing seat reads as seat 0", "SeatKicked", "seatNumber=0"},
        {"a seat of -1 is cut to the largest whole seat", "SeatKicked -1", "seatNumber=4294967295"},
        {"a seat with a fraction is cut toward zero", "ScatteredWheelsAchieved 2.5", "centerSeatNumber=2"},
        {"a joining seat that is no number reads as seat 0", "SeatJoined x 77 Other", "seatNumber=0"},
        {"a group of players cut short still makes a player", "Players 1 3 77", "seatNumber=3"},
        {"a seat at the bonus wheel past the eleven is passed on", "SeatedAtWheel 3 11 0 S", "bonusWheelSeat=11"},
        {"the star player of the wheel has the largest seat", "WheelOfFortuneSpun 95 8 30 240 1240",
         "seatNumber=4294967295"},
        {"an edge winner whose seat is no number sits at seat 0", "WheelOfFortuneSpun 95 8 30 240 1240 x 2.5 10 25 900",
         "seatNumber=0, bonusAmount=2.5"},
        {"the star player takes the largest multiplier that a wheel's segment holds",
         "WheelOfFortuneSpun 95 8 1000000 240 1240", "bonusMultiplier=1000000"},
        {"an edge winner takes a segment's multiplier of 20,000",
         "WheelOfFortuneSpun 95 8 30 240 1240 6 2.5 20000 25 900",
         "seatNumber=6, bonusAmount=2.5, bonusMultiplier=20000"},
        {"a Gummy Fall pick for a seat that has no board is passed on", "LuckyPositionSelected 99 2",
         "seatNumber=99, option=2"},
        {"a Gummy Fall pick of a slot below the first is passed on", "LuckyPositionSelected 2 -1",
         "seatNumber=2, option=-1"},
        {"a pick whose seat is no number reads as seat 0", "LuckyPositionSelected x 2", "seatNumber=0, option=2"},
        {"a result seat without a leading number reads as seat 0", "GummyFallBonusGameResults red x:7.5:0",
         "seat=0, bonusBank=7.5"},
        {"a result seat past the eleven is passed on", "GummyFallBonusGameResults red 12:7.5:0", "seat=12"},
        {"a bonus bank without a leading number is NaN", "GummyFallBonusGameResults red 2:x:0", "bonusBank=NaN"},
        {"a selection entry whose seat is no number reads as seat 0", "SelectLuckyPositions x,2", "seat=0"},
        {"the star seat of a bonus game past the eleven is passed on", "BonusGameStarted 11 Spikes",
         "starPlayerSeat=11"},
        {"the star seat of a round left empty reads as seat 0", "SelectLuckyPosition Tombs  5|", "starPlayerSeat=0"},
        {"a winner past the table's seats is passed on", "SelectLuckyPosition Tombs 5 5,12|", "winnerSeatNumbers=5,12"},
        {"a loser whose seat is no number reads as seat 0", "BonusRoundResults Tombs 1 |x", "loserSeatNumbers=0"},
        {"a losing option below the first is passed on", "BonusRoundResults Tombs -1 5|", "losingOption=-1"},
        {"a result whose seat is no number reads as seat 0", "BonusGameResults Spikes,x:20 Chalice",
         "seatNumber=0, winnings=20"},
        {"a stake left empty reads as 0", "BetPlaced  20 880", "stake=0, numLines=20, newBalance=880"},
        {"a count of lines that is no number reads as 0", "BetPlaced 5 x 880", "stake=5, numLines=0"},
        {"a balance left empty reads as 0", "BS ", "newBalance=0"},
        {"a stop past the strip's end is wrapped by the reels", "ReelsSpun 1 2 1000 4 5", "reelIndexes=1,2,1000,4,5"},
        {"the largest stop that the record holds", "ReelsSpun 4294967295", "reelIndexes=4294967295,0,0,0,0"},
        {"a stop with a fraction is cut toward zero", "ReelsSpun 2.7", "reelIndexes=2,0,0,0,0"},
        {"a winning line cut short lights no symbol", "BS 50 L 3,40", "lineNumber=3, amount=40, numSymbols=0"},
        {"a wheel's multipliers with a fraction are cut", "BonusWheelTypeSelected Ultimo 1 2.5,3 95",
         "multipliers=2,3, stoppingPosition=95"},
        {"a count of lines with a fraction is cut to 20", "BetPlaced 5 20.5 880", "stake=5, numLines=20"},
        {"a stop just below 0 is cut to 0", "ReelsSpun -0.5 4.5", "reelIndexes=0,4,0,0,0"},
        {"a winning line's index and symbols with a fraction are cut", "BS 50 L 19.5,40,5.5,L",
         "lineNumber=19, amount=40, numSymbols=5"},
        {"a symbol collected off the reels is still counted, as nothing shows where it lay",
         "WheelsCollected 4 1 2 5 10", "seatNumber=4, wheelsNum=1, bonusAmount=2"},
        {"a symbol's place that is no number is still counted", "WheelsCollected 4 1 2 -1 1e308", "wheelsNum=1"},
        {"the wheel's multipliers, which its type's properties give again, are passed on as they come",
         "BonusWheelTypeSelected Ultimo 1 1,-2,x 0", "edgeWinners=1, multipliers=1,4294967294,0"},
        {"a stop of the wheel, which its spin tells again, is passed on as it comes",
         "BonusWheelTypeSelected Ultimo 1 1,2 96", "stoppingPosition=96"},
    };
    for (const Row& row : rows) {
        EXPECT_THAT(decode(row.line), ElementsAre(HasSubstr(row.gives))) << row.meaning << ": " << row.line;
        EXPECT_EQ(game.service<ReelhavenService>().lastProcesedIncrement(), increment) << row.meaning;
    }
    EXPECT_EQ(log.count("makes no sense"), 0);
}

/// A field that nothing in the game reads has no range: a number there that makes no sense harms nothing, so the change
/// plays with it as it comes, and nothing is asked for again.
TEST_F(TableProtocolScenario, AFieldThatNothingReadsIsPassedOnAsItComes)
{
    int unreadable = 0;
    game.container().bus().on<UnreadableUpdateMessage>(owner, [&] { ++unreadable; });
    struct Row {
        const char* meaning;
        const char* line;
        const char* gives;
    };
    const Row rows[] = {
        {"a seat's bank in the list of players, which the seats do not show", "Players 1 2 77 Other 0 -1",
         "seatNumber=2, bonusAmount=-1"},
        {"a seat's count in the list of players, which the seats do not show", "Players 1 2 77 Other 1000 0",
         "seatNumber=2, bonusAmount=0, wheelsCollected=1000"},
        {"the balance of a seat that is left, which nothing shows", "SeatLeft 3 -1", "seatNumber=3, newBalance=-1"},
        {"the award of a seat at the wheel, which the wheel's spin tells again", "SeatedAtWheel 3 0 -1 S",
         "seatNumber=3, bonusWheelSeat=0, awardAmount=-1"},
        {"the star player's balance after the wheel, which the game asks for itself",
         "WheelOfFortuneSpun 95 8 30 240 -1", "totalAmount=240, newBalance=-1"},
        {"an edge winner's balance after the wheel", "WheelOfFortuneSpun 95 8 30 240 1240 6 2.5 10 25 -1",
         "seatNumber=6, bonusAmount=2.5, bonusMultiplier=10, totalAmount=25, newBalance=-1"},
        {"what a collected capsule added, which the bank shows", "BonusSymbolsCollected 2 5 3 S -1",
         "type=S, value=-1"},
        {"the amounts of the first to the wheel, which the views take from their own bank", "WheelUnlocked p1 -1 -5",
         "playerId=p1, bonusIncrement=-1, totalBonusBankAmount=-5"},
        {"the count of lines of a bet, which is always on every line", "BetPlaced 5 21 880",
         "stake=5, numLines=21, newBalance=880"},
    };
    for (const Row& row : rows) {
        EXPECT_THAT(decode(row.line), ElementsAre(HasSubstr(row.gives))) << row.meaning << ": " << row.line;
        EXPECT_EQ(game.service<ReelhavenService>().lastProcesedIncrement(), increment) << row.meaning;
    }
    EXPECT_EQ(unreadable, 0);
    EXPECT_EQ(log.count("makes no sense"), 0);
}

TEST_F(TableProtocolScenario, ChangesWithoutTheirFormSayNothingAndAreCountedAsUnknownAndHistoricOnesAre)
{
    EXPECT_THROW(decode("Foo"), UnknownChangeType);
    log.expectError("cannot be read");
    int unreadable = 0;
    game.container().bus().on<UnreadableUpdateMessage>(owner, [&] { ++unreadable; });
    const char* malformed[] = {"ReelsSpun 1 2 3 4 5 6", "WheelsCollected 4", "BonusRoundResults Tombs 1 3,4",
                               "GummyFallBonusGameResults red 2:7.5", "BonusWheelTypeSelected Ultimo 1"};
    for (const char* line : malformed) {
        EXPECT_THAT(decode(line), IsEmpty()) << line;
        EXPECT_EQ(game.service<ReelhavenService>().lastProcesedIncrement(), increment) << line;
    }
    // Asked for again, such a change would only come again.
    EXPECT_EQ(unreadable, 0);
    EXPECT_EQ(log.count("cannot be read"), std::size(malformed));
    EXPECT_THAT(decode("BS 50", true), IsEmpty());
    EXPECT_EQ(game.service<ReelhavenService>().lastProcesedIncrement(), 7);
}

TEST_F(TableProtocolScenario, AChangeWithANumberThatMakesNoSenseSaysNothingAndIsNotCounted)
{
    decode("BS 50");
    const char* damaged[] = {
        "ReelsSpun 1 2 -1 4 5",
        "ReelsSpun 4294967296",
        "SeatLeft -2147483649 0",
        "SeatJoined 4294967296 77 Other",
        "BetPlaced -1 20 880",
        "BetPlaced 5 20 -1",
        "BS 1e308",
        "BS 50 L 20,40,3,L",
        "BS 50 L 3,-40,3,L",
        "BS 50 L 3,40,6,L",
        "WheelsCollected 4 1000 2 0 0",
        "Players 1 4294967296 77 Other 0 0",
        "ScatteredBonus -3chips",
        "SeatedAtWheel 3 4294967296 0 S",
        "WheelOfFortuneSpun 96 8 30 240 1240",
        "WheelOfFortuneSpun 95 8 -30 240 1240",
        "WheelOfFortuneSpun 95 8 1000001 240 1240",
        "BonusWheelTypeSelected Ultimo 11 1,2 0",
        "BonusSymbolsCollected 2 5 -1",
        "SelectLuckyPositions 2,100",
        "LuckyPositionSelected 2 2147483648",
        "GummyFallBonusGameResults red 4294967296:7.5:0",
        "BonusGameStarted 4294967296 Spikes",
        "SelectLuckyPosition Tombs 5 5,4294967296|",
        "BonusRoundResults Tombs 2147483648 5|",
        "BonusGameResults Spikes,1:-20 Chalice",
    };
    for (const char* line : damaged) {
        EXPECT_THAT(decode(line), IsEmpty()) << line;
        EXPECT_EQ(game.service<ReelhavenService>().lastProcesedIncrement(), 1) << line;
    }
    EXPECT_EQ(log.count("Dropping a"), std::size(damaged));
}

TEST_F(TableProtocolScenario, AChangeWithANumberThatMakesNoSenseIsAskedForOnceAndThenLeftBehind)
{
    int unreadable = 0;
    game.container().bus().on<UnreadableUpdateMessage>(owner, [&] { ++unreadable; });
    decode("BS 50");
    const Change refused{.increment = 2, .type = "BS", .details = {"-5"}};
    ReelhavenService& service = game.service<ReelhavenService>();
    service.processChange(refused);
    EXPECT_EQ(service.lastProcesedIncrement(), 1);
    EXPECT_EQ(unreadable, 1);
    // The same change asked for again is the server's: it is not asked for a second time, and what follows plays.
    service.processChange(refused);
    EXPECT_EQ(service.lastProcesedIncrement(), 2);
    EXPECT_EQ(unreadable, 1);
    EXPECT_EQ(log.count("Leaving behind a BS change whose balance makes no sense: -5"), 1);
    increment = 2;
    EXPECT_THAT(decode("BS 60"), ElementsAre(HasSubstr("newBalance=60")));

    // Another that comes in its place was damaged on the way, and is asked for again.
    service.processChange({.increment = 4, .type = "BS", .details = {"-5"}});
    service.processChange({.increment = 4, .type = "BS", .details = {"-6"}});
    EXPECT_EQ(unreadable, 3);
    EXPECT_EQ(service.lastProcesedIncrement(), 3);
}

TEST_F(TableProtocolScenario, ABetWhoseBalanceIsNoNumberIsToldWithoutABalance)
{
    std::vector<double> balances;
    Services::bus().on<PlayerBalanceMessage>(
        owner, [&balances](const PlayerBalanceMessage& heard) { balances.push_back(heard.balance); });
    EXPECT_THAT(decode("BetPlaced 5 20 880"), ElementsAre(HasSubstr("stake=5, numLines=20, newBalance=880")));
    EXPECT_THAT(decode("BetPlaced 5 20 lots"), ElementsAre(HasSubstr("stake=5, numLines=20, newBalance=NaN")));
    EXPECT_EQ(game.service<ReelhavenService>().lastProcesedIncrement(), 2);
    EXPECT_THAT(balances, ElementsAre(880));
}

TEST_F(TableProtocolScenario, TheOwnSeatIsOnlyOneThatAChangeHasNamedAtThisTable)
{
    const auto isMine = [&](const std::string& seat) {
        return engine::contains(decode("SeatLeft " + seat)[0], "isMe=true");
    };
    EXPECT_FALSE(isMine("0"));
    // A change that names the player's seat before a seat that makes no sense keeps nothing of it.
    decode("Players 2 3 " + server.player().id + " Me 0 0 4294967296 77 Other 0 0");
    EXPECT_FALSE(isMine("3"));
    decode("Players 2 0 77 Other 0 0 3 " + server.player().id + " Me 0 0");
    EXPECT_TRUE(isMine("3"));
    game.container().bus().dispatch(GoBackToLobbyMessage{});
    EXPECT_FALSE(isMine("3"));
}

TEST_F(TableProtocolScenario, ALevelUpIsReadFromTheProseOfItsNews)
{
    log.expectError("A list is missing");
    std::vector<std::pair<int, int>> levelUps;
    game.container().bus().on<PlayerLevelUpMessage>(
        owner, [&](const PlayerLevelUpMessage& levelUp) { levelUps.emplace_back(levelUp.level, levelUp.chipReward); });
    // The figures are cut to whole ones. A level that is no number reads as 0, and a player at level 0 has not played
    // yet.
    for (const char* prose :
         {"you reached level 12 and won a bonus of 5000 chips", "you reached level 15.9 and won a bonus of 7.5 chips",
          "you reached level 13", "you reached level 2147483648 and won a bonus of 5000 chips",
          "you reached level 100000 and won a bonus of 5000 chips", "you reached level 0 and won a bonus of 5000 chips",
          "you reached level twelve and won a bonus of 50 chips",
          "you reached level 14 and won a bonus of -5000 chips"}) {
        server.pushToPlayer(
            "NEWS_EVENT",
            Json::object({{"type", "LEVEL"}, {"shortDescription", Json::object({{"message", prose}})}}).dump());
    }
    game.advance(1s);
    EXPECT_THAT(levelUps, ElementsAre(Pair(12, 5000), Pair(15, 7), Pair(0, 5000), Pair(0, 50)));
    EXPECT_EQ(log.count("Dropping the news of a level whose"), 3);
    EXPECT_THAT(log.entries("Dropping the news of a level whose"),
                testing::Contains("Dropping the news of a level whose chip reward makes no sense: -5000"));
}

TEST_F(TableProtocolScenario, CommandsAreTriedFourTimesAndASuccessForgivesNothing)
{
    log.allowErrors("Command");
    log.expectError("A bet failed unexpectedly");
    ReelhavenServerSender& sender = senderAtTable();
    int notices = 0;
    game.container().bus().on<ClientInformationMessage>(owner, [&] { ++notices; });
    const auto attemptsOf = [&](const std::function<void()>& send) {
        server.forgetRequests();
        send();
        game.advance(1s);
        return server.commandWords().size();
    };

    server.swallow("Join");
    server.answer("game/send-command", "EPIC_FAIL").once();
    EXPECT_EQ(attemptsOf([&] { sender.sendJoin(JoinMode::ANY_TABLE, 0); }), 2U);

    server.answer("game/send-command", "EPIC_FAIL");
    EXPECT_EQ(attemptsOf([&] { sender.sendJoin(JoinMode::ANY_TABLE, 0); }), 3U);
    EXPECT_EQ(attemptsOf([&] { sender.sendInitialStatusRequest(); }), 4U);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(attemptsOf([&] { sender.selectLuckyPosition(2); }), 4U);
    EXPECT_EQ(attemptsOf([&] { sender.placeBet({}); }), 1U);
    EXPECT_THAT(server.commands(), ElementsAre("101|-1|Bet|1|20"));

    // A refusal for want of a session is not tried again, and nor is anything else until the player has logged in.
    server.answer("game/send-command", "_NO_SESSION").once();
    EXPECT_EQ(attemptsOf([&] { sender.sendJoin(JoinMode::ANY_TABLE, 0); }), 1U);
    server.answer("game/send-command", "EPIC_FAIL");
    EXPECT_EQ(attemptsOf([&] { sender.sendInitialStatusRequest(); }), 1U);
    EXPECT_EQ(attemptsOf([&] { sender.selectLuckyPosition(2); }), 1U);
    EXPECT_EQ(notices, 2);
}

TEST_F(TableProtocolScenario, ACommandWhoseFailureGivesTheTableUpIsNotTriedAgain)
{
    log.allowErrors("Command failed");
    server.answer("game/send-command", "EPIC_FAIL");
    const std::pair<const char*, std::function<engine::Promise<>(ReelhavenServerSender&)>> commands[] = {
        {"InitialGetStatus", [](ReelhavenServerSender& sender) { return sender.sendInitialStatusRequest(); }},
        {"Join", [](ReelhavenServerSender& sender) { return sender.sendJoin(JoinMode::ANY_TABLE, 0); }},
    };
    for (const auto& [word, send] : commands) {
        ReelhavenServerSender& sender = senderAtTable();
        server.forgetRequests();
        // The caller leaves on the failure that the sender would try again at once.
        send(sender).fail(owner, [this] { game.service<TableService>().playerLeftTable(); });
        game.advance(1s);
        EXPECT_THAT(server.commandWords(), ElementsAre(word, "Leave"));

        // At a table that is kept, the sender tries again by itself.
        senderAtTable();
        server.forgetRequests();
        send(sender);
        game.advance(1s);
        EXPECT_THAT(server.commandWords(), ElementsAre(word, word, word, word));
    }
}

TEST(TableProperties, ReadWhatIsThereAndFallBackForWhatIsNot)
{
    const ReelhavenTableProperties given(Json::object({{"ALLOWED_UNIT_STAKES", "2.5,10"},
                                                       {"REELS", "1,2\t-3\t4\t5\t"},
                                                       {"MILLIS_REEL_SPINNED", 1800},
                                                       {"PRIZE_BALLS", "red,1,500\tblue,1,250x\tred,1,7"},
                                                       {"BONUS_GAME_GAMES_IN_ROUNDS", "1:Boulder,Spikes\tChalice"}}));
    // A stake is cut to its whole part.
    EXPECT_THAT(given.allowedUnitStakes(), ElementsAre(2, 10));
    EXPECT_EQ(given.reelSymbols(), (ReelSymbols{{1, 2}, {-3}, {4}, {5}, {0}}));
    EXPECT_EQ(given.minReelSpinTimeInPhase1(), 1800);
    EXPECT_THAT(given.ballPrizes(), ElementsAre(std::pair("blue", 250), std::pair("red", 7)));
    EXPECT_THAT(given.bonusGameGamesInRounds(), ElementsAre(ElementsAre("Boulder", "Spikes"), ElementsAre("Chalice")));
    // The log shows what was made of the texts.
    EXPECT_THAT(given.toString(),
                AllOf(StartsWith("ReelhavenTableProperties \n"), HasSubstr("\nallowedUnitStakes=2,10\n"),
                      HasSubstr("\nreelSymbols=1,2 / -3 / 4 / 5 / 0\n"), HasSubstr("\nballPrizes=blue:250 red:7\n")));

    // The ladder is the stakes in the order given, falling or flat, each cut to its whole part.
    EXPECT_THAT(ReelhavenTableProperties(Json::object({{"ALLOWED_UNIT_STAKES", "10,2.5"}})).allowedUnitStakes(),
                ElementsAre(10, 2));
    EXPECT_THAT(ReelhavenTableProperties(Json::object({{"ALLOWED_UNIT_STAKES", "2,2.5"}})).allowedUnitStakes(),
                ElementsAre(2, 2));

    // No key must be there: without stakes the ladder is one step of 0.
    EXPECT_THAT(ReelhavenTableProperties(Json::object()).allowedUnitStakes(), ElementsAre(0));
    const ReelhavenTableProperties bare(Json::object({{"ALLOWED_UNIT_STAKES", "1"}}));
    EXPECT_THAT(bare.allowedUnitStakes(), ElementsAre(1));
    EXPECT_THAT(bare.payouts(), SizeIs(1));
    EXPECT_THAT(bare.minReelSpinTimeInPhase2(), testing::IsNan());
    EXPECT_THAT(bare.bonusGameGames(), IsEmpty());
}

}
}
