#include "engine/core/Range.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "games/slots/controlpanel/BetRangeService.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "sandbox/server/tables/Machine.hpp"
#include "sandbox/server/tables/Table.hpp"
#include "tests/support/scenario/TableScenario.hpp"

namespace reelhaven {
namespace {

using engine::Json;
using testing_support::Machine;

/// The field that the reader names for a set of properties, or "" if it takes it.
std::string refusedField(const Json& properties)
{
    try {
        ReelhavenTableProperties{properties};
    } catch (const engine::OutOfRange& damage) {
        return damage.field();
    }
    return "";
}

/// The same for one key of a table's own properties set to the value.
std::string refusedField(const std::string& key, const std::string& value)
{
    return refusedField(Json(sandbox::Machine::all().front().properties()).set(key, value));
}

/// The fields of a row of one wheel type, after its name.
std::string segments(int count, const std::string& field)
{
    std::string fields;
    for (int segment = 0; segment < count; ++segment) {
        fields += field;
    }
    return fields;
}

TEST(TablePropertyRanges, AValueThatNoTableWouldHaveIsRefusedByItsField)
{
    struct Case {
        std::string key;
        std::string value;
        std::string field;
    };
    const Case cases[]{
        {"MILLIS_REEL_SPINNED", "2147483648", "MILLIS_REEL_SPINNED"},
        {"MILLIS_REEL_SPINNED", "-1", "MILLIS_REEL_SPINNED"},
        {"MILLIS_REEL_SPINNED", "1e308", "MILLIS_REEL_SPINNED"},
        {"MILLIS_REEL_SPINNED", "soon", "MILLIS_REEL_SPINNED"},
        {"MILLIS_REEL_SPINNED", "60000", ""},
        {"MILLIS_REEL_SPINNED", "0", ""},
        {"MILLIS_BONUS_ROUND_COOLDOWN", "300001", "MILLIS_BONUS_ROUND_COOLDOWN"},
        {"ALLOWED_UNIT_STAKES", "0,0,0,10,20,0,0,0,0,5000,10000,20000,0", "ALLOWED_UNIT_STAKES"},
        {"ALLOWED_UNIT_STAKES", "1,2,2147483648", "ALLOWED_UNIT_STAKES"},
        {"ALLOWED_UNIT_STAKES", "1,,5", "ALLOWED_UNIT_STAKES"},
        {"ALLOWED_UNIT_STAKES", "1,2,5,100000000", ""},
        // Each step is a larger bet than the one before it.
        {"ALLOWED_UNIT_STAKES", "100000,10,1", "ALLOWED_UNIT_STAKES rise"},
        {"ALLOWED_UNIT_STAKES", "1,5,2,10", "ALLOWED_UNIT_STAKES rise"},
        {"ALLOWED_UNIT_STAKES", "5,5,5", "ALLOWED_UNIT_STAKES rise"},
        {"ALLOWED_UNIT_STAKES", "1,2.9,2", "ALLOWED_UNIT_STAKES rise"},
        {"ALLOWED_UNIT_STAKES", "1,2.5,3", ""},
        {"WHEEL_SYMBOL", "1000", "WHEEL_SYMBOL"},
        {"REELS", "1,2\t3,2147483648\t1\t1\t1", "REELS"},
        {"REELS", "1" + std::string(1000, ',') + "\t1\t1\t1\t1", "REELS strip length"},
        // Five reels want five strips, no more and no fewer.
        {"REELS", "1,2\t-3\t4\t5\t6", ""},
        {"REELS", "1,2\t-3\t4\t5", "REELS strips"},
        {"REELS", "1,2\t-3\t4\t5\t6\t7", "REELS strips"},
        {"REELS_PHASE_2", "1\t2", "REELS_PHASE_2 strips"},
        {"PAYOUTS", "2,3,10\t2,6,50", "PAYOUTS number of symbols"},
        {"PAYOUTS", "2,3,1e308", "PAYOUTS payout"},
        {"WHEEL_TYPE_MULTIPLIERS", "FourWay,5,-1" + segments(30, ",5"), "WHEEL_TYPE_MULTIPLIERS"},
        // A wheel has 32 segments, and a type gives each of them one multiplier.
        {"WHEEL_TYPE_MULTIPLIERS", "FourWay" + segments(32, ",5") + "\tUltimo" + segments(32, ",10"), ""},
        {"WHEEL_TYPE_MULTIPLIERS", "FourWay" + segments(31, ",5"), "WHEEL_TYPE_MULTIPLIERS segments"},
        {"WHEEL_TYPE_MULTIPLIERS", "FourWay" + segments(33, ",5"), "WHEEL_TYPE_MULTIPLIERS segments"},
        {"WHEEL_TYPE_MULTIPLIERS", "FourWay" + segments(32, ",5") + "\t", "WHEEL_TYPE_MULTIPLIERS segments"},
        {"PRIZE_BALLS", "red,1,2000000000", "PRIZE_BALLS prize"},
        {"BONUS_GAME_GAMES", "Boulder,0,5,15", "BONUS_GAME_GAMES options"},
        {"BONUS_GAME_GAMES", "Boulder,2,5,1e9", "BONUS_GAME_GAMES multiplier"},
    };
    for (const auto& [key, value, field] : cases) {
        EXPECT_EQ(refusedField(key, value), field) << key << "=" << value;
    }
    // Without its stakes a table reads as one step of 0, on which no bet reaches it: an empty set is damage too.
    EXPECT_EQ(refusedField(Json::object()), "ALLOWED_UNIT_STAKES");
    EXPECT_EQ(refusedField(Json::object({{"MILLIS_REEL_SPINNED", "1800"}})), "ALLOWED_UNIT_STAKES");
}

/// Each machine's own properties are what a table sends, and every one of them lies within its range.
TEST(TablePropertyRanges, EveryMachineOfTheSandboxIsTakenAsItIs)
{
    for (const sandbox::Machine& machine : sandbox::Machine::all()) {
        EXPECT_NO_THROW(ReelhavenTableProperties{machine.properties()}) << machine.title;
    }
}

class TablePropertiesScenario : public testing_support::TableScenario {
protected:
    explicit TablePropertiesScenario(Machine machine = Machine::LuckyDials)
        : TableScenario(machine)
    {
        // A first status whose properties the game refuses cannot start the table, and is asked for again.
        log.allowErrors("Failed to receive the initial game status");
    }

    /// The table's first status for the player brings the property with this text in place of its own.
    void damageFirstStatus(const std::string& key, const std::string& value)
    {
        table().propertyChanges.emplace_back(key, value);
    }

    /// The player is given the table's first status again, as when the connection has come back.
    void askForTheFirstStatusAgain()
    {
        Services::dispatcher().dispatch(ResumeButtonPressed{});
        game.advance(2s);
    }

    /// The bet per line of the player's last "Bet" command.
    std::string lastBet() const
    {
        std::string bet;
        for (const std::string& command : server.commands()) {
            if (const std::size_t at = command.find("|Bet|"); at != std::string::npos) {
                bet = engine::split(command.substr(at + 5), "|").front();
            }
        }
        return bet;
    }
};

TEST_F(TablePropertiesScenario, ASpinTimeOfWeeksInTheFirstStatusIsRefusedAndTheGoodOneTaken)
{
    damageFirstStatus("MILLIS_REEL_SPINNED", "2147483648");
    sitDown();
    EXPECT_TRUE(table().propertyChanges.empty());
    expectToFollowTheServer();
}

TEST_F(TablePropertiesScenario, ASpinTimeOfWeeksAtTheTableLeavesTheGoodOneInEffect)
{
    sitDown();
    damageFirstStatus("MILLIS_REEL_SPINNED", "2147483648");
    askForTheFirstStatusAgain();
    EXPECT_TRUE(table().propertyChanges.empty());
    // The warning names the field and the value once.
    EXPECT_THAT(
        log.entries("Dropping the table's properties"),
        testing::ElementsAre("Dropping the table's properties, since MILLIS_REEL_SPINNED makes no sense: 2147483648"));
    expectToFollowTheServer();
}

/// A stop that a long spin time put off follows the shorter time that newer properties bring, counted from the same
/// result, so that the reels do not spin on for the older time.
TEST_F(TablePropertiesScenario, AStopAlreadyScheduledFollowsTheSpinTimeOfNewerProperties)
{
    damageFirstStatus("MILLIS_REEL_SPINNED", "60000");
    sitDown();
    game.tap("spinButton");
    game.advance(3s);
    ASSERT_FALSE(canSpin());
    askForTheFirstStatusAgain();
    game.advance(3s);
    EXPECT_TRUE(canSpin());
    expectToFollowTheServer();
}

class GummyFallPropertiesScenario : public TablePropertiesScenario {
protected:
    GummyFallPropertiesScenario()
        : TablePropertiesScenario(Machine::GummyFall)
    {
    }
};

/// Once the candies have dropped, the end of the spin that a long spin time put off follows the shorter time of newer
/// properties, counted from the same drop.
TEST_F(GummyFallPropertiesScenario, AnEndOfTheDropAlreadyArmedFollowsTheSpinTimeOfNewerProperties)
{
    damageFirstStatus("MILLIS_REEL_SPINNED", "60000");
    sitDown();
    game.tap("spinButton");
    // The drop begins a minute after the result, less the reels' stopping time.
    game.advance(62s);
    ASSERT_FALSE(canSpin());
    askForTheFirstStatusAgain();
    game.advance(3s);
    EXPECT_TRUE(canSpin());
    expectToFollowTheServer();
}

/// A ladder that still rises, but with one step of the wrong size, passes for good. The table refuses a bet on that
/// step, and the game asks it for its properties again by itself, no more often than every half minute: the table's
/// own ladder moves the bet to the nearest step that it allows, and the stay goes on from where it was.
TEST_F(GummyFallPropertiesScenario, ABetThatTheTableRefusesBringsItsOwnLadderAgain)
{
    const std::string wrongLadder = "1,2,7,10,20,50,200,500,2000,5000,10000,20000,50000";
    log.allowErrors("Unhandled game error: Unable to bet, betting is not allowed without a seat and a valid stake");
    game.start();
    Services::storageService().store(BetRangeService::LAST_BET_INDEX, "2");
    damageFirstStatus("ALLOWED_UNIT_STAKES", wrongLadder);
    // The first answer to the ask is wrong the same way.
    damageFirstStatus("ALLOWED_UNIT_STAKES", wrongLadder);
    sitDown();
    ASSERT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 7u);
    const double balance = server.player().balance;
    const auto asks = [&] { return std::ranges::count(server.commandWords(), "InitialGetStatus"); };

    for (int taps = 0; taps < 2; ++taps) {
        game.tap("spinButton");
        waitForSpinToEnd();
        EXPECT_EQ(lastBet(), "7");
    }
    EXPECT_EQ(asks(), 1);
    EXPECT_TRUE(table().propertyChanges.empty());

    game.advance(30s);
    game.tap("spinButton");
    waitForSpinToEnd();
    EXPECT_EQ(asks(), 2);
    EXPECT_EQ(server.player().balance, balance);
    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 5u);

    spin();
    EXPECT_EQ(lastBet(), "5");
    EXPECT_NE(server.player().balance, balance);
    game.advance(3s);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    expectToFollowTheServer();

    // A first status that nobody has asked for is still damage, and none of its properties is taken.
    damageFirstStatus("ALLOWED_UNIT_STAKES", wrongLadder);
    table().sendInitialStatus(server.player());
    game.advance(2s);
    EXPECT_EQ(log.entries("Dropping an INITIAL_GAME_STATUS").size(), 1u);
    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 5u);
    expectToFollowTheServer();
}

TEST_F(TablePropertiesScenario, ALadderWithABetOfNothingOrOfBillionsOrThatDoesNotRiseIsRefusedAndTheGoodOneTaken)
{
    struct Case {
        const char* stakes;
        /// The player's step, at which the damaged ladder has its absurd bet.
        const char* step;
        const char* totalBet;
    };
    game.start();
    for (const auto& [stakes, step, totalBet] :
         {Case{"0,0,0,10,20,0,0,0,0,5000,10000,20000,0", "0", "20"}, Case{"1,2,5,10,2147483648", "4", "400"},
          Case{"100000,10,1", "0", "20"}, Case{"5,5,5", "2", "100"}}) {
        Services::storageService().store(BetRangeService::LAST_BET_INDEX, step);
        damageFirstStatus("ALLOWED_UNIT_STAKES", stakes);
        sitDown();
        EXPECT_TRUE(table().propertyChanges.empty()) << stakes;
        EXPECT_EQ(game.text("totalBet"), totalBet) << stakes;
        expectToFollowTheServer();

        damageFirstStatus("ALLOWED_UNIT_STAKES", stakes);
        askForTheFirstStatusAgain();
        EXPECT_EQ(game.text("totalBet"), totalBet) << stakes;
        expectToFollowTheServer();
        leaveTable();
    }
}

/// A newer ladder of the same table that no longer allows the bet moves it to the nearest that it allows. The table's
/// own ladder afterwards allows that bet as well, and keeps it.
TEST_F(TablePropertiesScenario, ABetThatNewerStakesDoNotAllowMovesToTheNearestAllowed)
{
    sitDown();
    server.player().balance = 1e6;
    for (int raises = 0; raises < 3; ++raises) {
        BetRangeService::getInstance().increaseBetValue();
    }
    ASSERT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 10u);

    damageFirstStatus("ALLOWED_UNIT_STAKES", "1,2,5,20,50");
    askForTheFirstStatusAgain();
    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 5u);
    EXPECT_EQ(game.text("totalBet"), "100");

    askForTheFirstStatusAgain();
    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 5u);
    spin();
    EXPECT_EQ(lastBet(), "5");
    expectToFollowTheServer();
}

/// One property of one machine's table.
struct Property {
    Machine machine;
    std::string key;
};

std::vector<Property> everyProperty()
{
    std::vector<Property> all;
    for (const sandbox::Machine& machine : sandbox::Machine::all()) {
        const Json properties = machine.properties();
        for (const auto& member : properties.members()) {
            all.push_back({machine.family, member.first});
        }
    }
    return all;
}

/// Each property of the table's first status is spoilt in turn, in the ways that damage spoils numbers. What the game
/// refuses, the next status brings right; what it may take, it plays on with.
class EachDamagedPropertyScenario : public TablePropertiesScenario, public testing::WithParamInterface<Property> {
protected:
    EachDamagedPropertyScenario()
        : TablePropertiesScenario(GetParam().machine)
    {
    }

    void expectToPlay()
    {
        spin();
        game.advance(3s);
        EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    }
};

TEST_P(EachDamagedPropertyScenario, TheGamePlaysOnWithTheGoodProperties)
{
    const std::string& key = GetParam().key;
    sitDown();
    for (const char* damage : {"0", "-1", "2147483648", "1e308", "Kx"}) {
        damageFirstStatus(key, damage);
        askForTheFirstStatusAgain();
        ASSERT_TRUE(table().propertyChanges.empty()) << damage;
    }
    askForTheFirstStatusAgain();
    expectToPlay();

    leaveTable();
    damageFirstStatus(key, "2147483648");
    sitDown();
    expectToPlay();
}

INSTANTIATE_TEST_SUITE_P(, EachDamagedPropertyScenario, testing::ValuesIn(everyProperty()),
                         [](const testing::TestParamInfo<Property>& property) {
                             std::string name =
                                 sandbox::Machine::of(property.param.machine).familyName + "_" + property.param.key;
                             std::erase(name, '_');
                             return name;
                         });

}
}
