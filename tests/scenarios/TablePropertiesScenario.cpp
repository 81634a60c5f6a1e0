#include "engine/core/Range.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "games/slots/controlpanel/BetRangeService.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "sandbox/server/tables/Machine.hpp"
#include "sandbox/server/tables/Table.hpp"
#include "tests/support/scenario/PushLines.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <regex>

namespace reelhaven {
namespace {

using engine::Json;
using testing_support::Machine;

/// A table's own properties, with one key set to a text, or left out.
Json withKey(const std::string& key, const std::optional<std::string>& value)
{
    const Json table = sandbox::Machine::all().front().properties();
    Json properties = Json::object();
    for (const auto& [name, member] : table.members()) {
        if (name != key) {
            properties.set(name, member);
        }
    }
    if (value) {
        properties.set(key, *value);
    }
    return properties;
}

/// The line of the properties' log text that shows one of them, such as "allowedUnitStakes=10,2".
std::string shown(const ReelhavenTableProperties& properties, std::string_view name)
{
    for (const std::string& line : engine::split(properties.toString(), "\n")) {
        if (line.starts_with(std::string(name) + "=")) {
            return line;
        }
    }
    return "";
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

std::string stakes(int count)
{
    std::vector<std::string> steps;
    for (int step = 1; step <= count; ++step) {
        steps.push_back(std::to_string(step));
    }
    return engine::join(steps, ",");
}

/// What a table may hold and how it reads: its examples, what a missing key and a text that is no number read as, and
/// what is cut or not read. Each is taken as it reads, and damages nothing.
TEST(TablePropertyReadings, EveryValueThatATableMayHoldIsTakenAsItReads)
{
    struct Case {
        const char* what;
        std::string key;
        std::optional<std::string> value;
        std::string shows;
    };
    const std::string stakesCut = stakes(100);
    const Case cases[]{
        {"four stakes give a ladder of four steps", "ALLOWED_UNIT_STAKES", "10,20,50,100",
         "allowedUnitStakes=10,20,50,100"},
        {"a stake with a fraction is cut toward zero", "ALLOWED_UNIT_STAKES", "10,2.5", "allowedUnitStakes=10,2"},
        {"stakes that fall are kept in the order given", "ALLOWED_UNIT_STAKES", "10,20,50,100,2.5",
         "allowedUnitStakes=10,20,50,100,2"},
        {"stakes that do not rise are kept as they come", "ALLOWED_UNIT_STAKES", "5,5,1", "allowedUnitStakes=5,5,1"},
        {"a table without stakes has one step of 0", "ALLOWED_UNIT_STAKES", std::nullopt, "allowedUnitStakes=0"},
        {"a stake that is no number, or empty, is 0", "ALLOWED_UNIT_STAKES", "10,many,,20",
         "allowedUnitStakes=10,0,0,20"},
        {"a ladder longer than a hundred steps keeps its first hundred", "ALLOWED_UNIT_STAKES", stakes(150),
         "allowedUnitStakes=" + stakesCut},
        {"a spin time in milliseconds", "MILLIS_REEL_SPINNED", "3000", "minReelSpinTimeInPhase1=3000"},
        {"a spin time of 0", "MILLIS_REEL_SPINNED", "0", "minReelSpinTimeInPhase1=0"},
        {"a spin time below 0 stops the reels as soon as the result is there", "MILLIS_REEL_SPINNED", "-1",
         "minReelSpinTimeInPhase1=-1"},
        {"a spin time far below 0 does the same", "MILLIS_REEL_SPINNED_BONUS", "-1e12",
         "minReelSpinTimeInPhase2=-1000000000000"},
        {"a missing spin time is no number", "MILLIS_REEL_SPINNED", std::nullopt, "minReelSpinTimeInPhase1=NaN"},
        {"a spin time that is no number stays none", "MILLIS_REEL_SPINNED", "soon", "minReelSpinTimeInPhase1=NaN"},
        {"an empty spin time is 0", "MILLIS_REEL_SPINNED", "", "minReelSpinTimeInPhase1=0"},
        {"a missing spin time of the second phase is no number", "MILLIS_REEL_SPINNED_BONUS", std::nullopt,
         "minReelSpinTimeInPhase2=NaN"},
        {"a missing cool-down of the quest is no number", "MILLIS_BONUS_ROUND_COOLDOWN", std::nullopt,
         "millisBonusRoundCooldown=NaN"},
        {"a settlement time that is no number stays none", "MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT", "Kx",
         "millisWheelOfFortuneSettlement=NaN"},
        {"a missing intro time is no number", "MILLIS_BONUS_GAME_INTRO", std::nullopt, "millisBonusGameIntro=NaN"},
        {"a missing pick time is no number", "MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS", std::nullopt,
         "maxSelectLuckyPositionsLengthInMillis=NaN"},
        {"a missing multiplier is no number", "SCATTERED_BONUS_MULTIPLIER", std::nullopt, "scatterBonusMultiplier=NaN"},
        {"a multiplier of 0", "BONUS_MULTIPLIER", "0", "bonusBankMultiplierPhase1=0"},
        {"a missing scatter symbol is code 0", "WHEEL_SYMBOL", std::nullopt, "wheelSymbol=0"},
        {"a scatter symbol that is no number is code 0", "WHEEL_SYMBOL", "Kx", "wheelSymbol=0"},
        {"a symbol code with a fraction is cut toward zero", "JOKER_SYMBOL", "7.9", "jokerSymbol=7"},
        {"five rows give five strips in order", "REELS", "1,2\t-3\t4\t5\t6", "reelSymbols=1,2 / -3 / 4 / 5 / 6"},
        {"a table without strips has one strip of code 0", "REELS", std::nullopt, "reelSymbols=0"},
        {"a trailing tab adds a strip of one empty field", "REELS", "1\t", "reelSymbols=1 / 0"},
        {"a strip beyond the fifth reel is on none", "REELS", "1\t2\t3\t4\t5\t6\t7", "reelSymbols=1 / 2 / 3 / 4 / 5"},
        {"a strip far longer than a machine's is kept whole, as every stop counts round it", "REELS_PHASE_2",
         "0" + segments(19'999, ",1"), "reelSymbolsIn2ndPhase=0" + segments(19'999, ",1")},
        {"a code that is no number is 0", "REELS_PHASE_2", "Kx", "reelSymbolsIn2ndPhase=0"},
        {"phase-two reels are used only for the exact word", "USE_PHASE_2_REELS", "yes",
         "useDifferentReelSymbolsIn2ndPhase=false"},
        {"a missing pay table has one row of nothing", "PAYOUTS", std::nullopt, "payouts=0x0:NaN"},
        {"a count or a payout that is no number", "PAYOUTS", "2,x,10\t3,4,many", "payouts=2x0:10 3x4:NaN"},
        {"a table without wheels has one type without multipliers", "WHEEL_TYPE_MULTIPLIERS", std::nullopt,
         "wheelTypeMultiplers=undefined:"},
        {"a trailing tab adds a wheel type without multipliers", "WHEEL_TYPE_MULTIPLIERS",
         "FourWay" + segments(32, ",5") + "\t", "wheelTypeMultiplers=FourWay:5" + segments(31, ",5") + " :"},
        {"multipliers beyond the 32 segments are cut", "WHEEL_TYPE_MULTIPLIERS", "Ultimo" + segments(40, ",10"),
         "wheelTypeMultiplers=Ultimo:10" + segments(31, ",10")},
        {"a multiplier that is no number is 0", "WHEEL_TYPE_MULTIPLIERS", "FourWay,x" + segments(31, ",5"),
         "wheelTypeMultiplers=FourWay:0" + segments(31, ",5")},
        {"a wheel type with fewer multipliers than segments leaves the others empty", "WHEEL_TYPE_MULTIPLIERS",
         "FourWay" + segments(31, ",5") + "\tTwinTop,9",
         "wheelTypeMultiplers=FourWay:5" + segments(30, ",5") + " TwinTop:9"},
        {"a later row of a wheel type counts, even beyond the first 64", "WHEEL_TYPE_MULTIPLIERS",
         segments(70, "Ultimo,1\t") + "Ultimo,2", "wheelTypeMultiplers=Ultimo:2"},
        {"a prize is the leading whole number of its field", "PRIZE_BALLS", "red,1,500\tblue,1,250x",
         "ballPrizes=blue:250 red:500"},
        {"a later ball of a colour replaces an earlier one, and a prize that is no number is 0", "PRIZE_BALLS",
         "red,1,500\tred,1,none", "ballPrizes=red:0"},
        {"a later ball of a colour counts, even beyond the first 64 rows", "PRIZE_BALLS",
         segments(70, "red,1,5\t") + "red,1,9", "ballPrizes=red:9"},
        {"a table without balls has none", "PRIZE_BALLS", std::nullopt, "ballPrizes="},
        {"an empty list of balls has none", "PRIZE_BALLS", "", "ballPrizes="},
        {"the number of options of a round is not read", "BONUS_GAME_GAMES", "Boulder,0,5,15\tSpikes,-3,2,4",
         "bonusGameGames=Boulder:0,5,15 Spikes:-3,2,4"},
        {"a multiplier of 0, or one that is no number", "BONUS_GAME_GAMES", "Chalice,2,0,many",
         "bonusGameGames=Chalice:2,0,NaN"},
        {"a table without rounds of the quest has none", "BONUS_GAME_GAMES", std::nullopt, "bonusGameGames="},
        {"each round lists what follows its colon", "BONUS_GAME_GAMES_IN_ROUNDS", "1:Boulder,Spikes\t2:Chalice",
         "bonusGameGamesInRounds=Boulder,Spikes / Chalice"},
        {"a round without a colon is read whole", "BONUS_GAME_GAMES_IN_ROUNDS", "Tombs",
         "bonusGameGamesInRounds=Tombs"},
        {"a table without rounds has none", "BONUS_GAME_GAMES_IN_ROUNDS", std::nullopt, "bonusGameGamesInRounds="},
        {"a long list of rounds keeps its last, which the quest reads", "BONUS_GAME_GAMES_IN_ROUNDS",
         segments(70, "1:Boulder\t") + "9:Chalice", ""},
        {"the last round keeps every name, however many, since the quest asks whether a type is among them",
         "BONUS_GAME_GAMES_IN_ROUNDS",
         "1:" + segments(70, "Boulder,") + "Tombs\t2:" + segments(70, "Spikes,") + "Chalice",
         "bonusGameGamesInRounds=" + segments(63, "Boulder,") + "Boulder / " + segments(70, "Spikes,") + "Chalice"},
        {"a table without a family names none", "FAMILY", std::nullopt, "family="},
    };
    for (const Case& test : cases) {
        const ReelhavenTableProperties properties(withKey(test.key, test.value));
        EXPECT_THAT(properties.damage(), testing::IsEmpty()) << test.what;
        if (!test.shows.empty()) {
            EXPECT_EQ(shown(properties, engine::split(test.shows, "=").front()), test.shows) << test.what;
        }
    }

    const ReelhavenTableProperties rounds(
        withKey("BONUS_GAME_GAMES_IN_ROUNDS", segments(70, "1:Boulder\t") + "9:Chalice"));
    EXPECT_EQ(rounds.bonusGameGamesInRounds().size(), 64u);
    EXPECT_THAT(rounds.bonusGameGamesInRounds().back(), testing::ElementsAre("Chalice"));

    // With no key at all every property reads as the server's default.
    const ReelhavenTableProperties none(Json::object());
    EXPECT_THAT(none.damage(), testing::IsEmpty());
    EXPECT_THAT(none.allowedUnitStakes(), testing::ElementsAre(0u));
}

/// A number that no table would be set to damages its own field, which keeps the value of the table's last good
/// properties, or reads as if its key were missing where there are none yet. The rest of the set is taken.
TEST(TablePropertyReadings, ANumberThatNoTableWouldHaveKeepsItsFieldAsItWas)
{
    struct Case {
        std::string key;
        std::string value;
        /// The field named, and the property that shows it.
        std::string field;
        std::string property;
    };
    const Case cases[]{
        {"MILLIS_REEL_SPINNED", "2147483648", "MILLIS_REEL_SPINNED", "minReelSpinTimeInPhase1"},
        {"MILLIS_REEL_SPINNED", "1e308", "MILLIS_REEL_SPINNED", "minReelSpinTimeInPhase1"},
        {"MILLIS_BONUS_ROUND_COOLDOWN", "300001", "MILLIS_BONUS_ROUND_COOLDOWN", "millisBonusRoundCooldown"},
        {"ALLOWED_UNIT_STAKES", "1,2,2147483648", "ALLOWED_UNIT_STAKES", "allowedUnitStakes"},
        {"ALLOWED_UNIT_STAKES", "1,-5,10", "ALLOWED_UNIT_STAKES", "allowedUnitStakes"},
        {"WHEEL_SYMBOL", "1000", "WHEEL_SYMBOL", "wheelSymbol"},
        {"REELS", "1,2\t3,2147483648\t1\t1\t1", "REELS", "reelSymbols"},
        // A strip is not cut, since that would move what every stop shows; one longer than any table's is damage.
        {"REELS", "1\t2" + segments(20'000, ",2") + "\t1\t1\t1", "REELS", "reelSymbols"},
    };
    const ReelhavenTableProperties lastGood(withKey("MILLIS_BONUS_GAME_INTRO", "1000"));
    for (const auto& [key, value, field, property] : cases) {
        Json properties = withKey(key, value);
        properties.set("MILLIS_BONUS_GAME_INTRO", "2500");

        const ReelhavenTableProperties kept(properties, &lastGood);
        ASSERT_EQ(kept.damage().size(), 1u) << key << "=" << value;
        EXPECT_EQ(kept.damage().front().field, field) << key << "=" << value;
        EXPECT_EQ(shown(kept, property), shown(lastGood, property)) << key << "=" << value;
        EXPECT_FALSE(kept.readsDamageAsMissing());
        EXPECT_EQ(kept.millisBonusGameIntro(), 2500) << key << "=" << value;

        const ReelhavenTableProperties first(properties);
        EXPECT_EQ(shown(first, property), shown(ReelhavenTableProperties(withKey(key, std::nullopt)), property))
            << key << "=" << value;
        EXPECT_TRUE(first.readsDamageAsMissing());
        EXPECT_EQ(first.millisBonusGameIntro(), 2500) << key << "=" << value;
    }

    // Only a set of which nothing can be taken is refused whole.
    const Json damaged = Json::object({{"MILLIS_REEL_SPINNED", "1e12"}, {"ALLOWED_UNIT_STAKES", "-4"}});
    EXPECT_THROW(ReelhavenTableProperties{damaged}, engine::OutOfRange);
    EXPECT_NO_THROW(ReelhavenTableProperties(Json(damaged).set("FAMILY", "Bonus")).damage());
}

/// A number that nothing in the game reads has no range: however little sense it makes, it is taken as it reads, and
/// neither keeps an older value nor has the table asked for its properties again.
TEST(TablePropertyReadings, ANumberThatNothingReadsIsTakenAsItReads)
{
    struct Case {
        const char* what;
        std::string key;
        std::string value;
        std::string shows;
    };
    const Case cases[]{
        {"an intro of the bonus game longer than five minutes", "MILLIS_BONUS_GAME_INTRO", "300001",
         "millisBonusGameIntro=300001"},
        {"a time to pick below 0", "MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS", "-1",
         "maxSelectLuckyPositionsLengthInMillis=-1"},
        {"a scatter multiplier of thousands", "SCATTERED_BONUS_MULTIPLIER", "5000", "scatterBonusMultiplier=5000"},
        {"an unlocking multiplier below 0", "UNLOCK_WHEEL_BONUS_MULTIPLIER", "-1", "unlockWheelBonusMultiplier=-1"},
        {"a bank multiplier of thousands", "BONUS_MULTIPLIER", "5000", "bonusBankMultiplierPhase1=5000"},
        {"a bank multiplier of the second phase below 0", "BONUS_MULTIPLIER_SECOND_PHASE", "-2.5",
         "bonusBankMultiplierPhase2=-2.5"},
        {"a joker whose code names no symbol", "JOKER_SYMBOL", "1000", "jokerSymbol=1000"},
    };
    const ReelhavenTableProperties lastGood(withKey("MILLIS_REEL_SPINNED", "1000"));
    for (const Case& test : cases) {
        for (const ReelhavenTableProperties* before :
             {static_cast<const ReelhavenTableProperties*>(nullptr), &lastGood}) {
            const ReelhavenTableProperties properties(withKey(test.key, test.value), before);
            EXPECT_THAT(properties.damage(), testing::IsEmpty()) << test.what;
            EXPECT_FALSE(properties.readsDamageAsMissing()) << test.what;
            EXPECT_EQ(shown(properties, engine::split(test.shows, "=").front()), test.shows) << test.what;
        }
    }
}

/// The rows of the pay table, of the wheel types, of the balls and of the quest's rounds are entries of their own. A
/// damaged row keeps its last good entry, by its place in the pay table and by its name in the others, or is left out
/// where there is none, and the other rows of its list are taken.
TEST(TablePropertyReadings, ADamagedRowKeepsItsLastGoodEntryAndTheOtherRowsAreTaken)
{
    struct Case {
        std::string key;
        std::string value;
        std::string field;
        /// What the list shows with the last good properties, and without them.
        std::string kept;
        std::string first;
    };
    const Case cases[]{
        {"PAYOUTS", "1,3,6\t2,6,50", "PAYOUTS number of symbols", "payouts=1x3:6 2x3:10", "payouts=1x3:6"},
        {"PAYOUTS", "1,3,1e308\t2,3,11", "PAYOUTS payout", "payouts=1x3:5 2x3:11", "payouts=2x3:11"},
        {"WHEEL_TYPE_MULTIPLIERS", "FourWay,6\tUltimo,8,-1", "WHEEL_TYPE_MULTIPLIERS",
         "wheelTypeMultiplers=FourWay:6 Ultimo:7", "wheelTypeMultiplers=FourWay:6"},
        {"PRIZE_BALLS", "red,1,600\tblue,1,2000000000", "PRIZE_BALLS prize", "ballPrizes=blue:250 red:600",
         "ballPrizes=red:600"},
        {"BONUS_GAME_GAMES", "Boulder,2,6,16\tSpikes,2,5,1e9", "BONUS_GAME_GAMES multiplier",
         "bonusGameGames=Boulder:2,6,16 Spikes:2,2,4", "bonusGameGames=Boulder:2,6,16"},
    };
    const ReelhavenTableProperties lastGood(Json::object({{"PAYOUTS", "1,3,5\t2,3,10"},
                                                          {"WHEEL_TYPE_MULTIPLIERS", "FourWay,5\tUltimo,7"},
                                                          {"PRIZE_BALLS", "red,1,500\tblue,1,250"},
                                                          {"BONUS_GAME_GAMES", "Boulder,2,5,15\tSpikes,2,2,4"}}));
    for (const auto& [key, value, field, kept, first] : cases) {
        const std::string property = engine::split(kept, "=").front();
        const ReelhavenTableProperties newer(withKey(key, value), &lastGood);
        ASSERT_EQ(newer.damage().size(), 1u) << key << "=" << value;
        EXPECT_EQ(newer.damage().front().field, field) << key << "=" << value;
        EXPECT_EQ(shown(newer, property), kept) << key << "=" << value;
        EXPECT_FALSE(newer.readsDamageAsMissing()) << key << "=" << value;

        const ReelhavenTableProperties firstOnes(withKey(key, value));
        EXPECT_EQ(shown(firstOnes, property), first) << key << "=" << value;
        EXPECT_TRUE(firstOnes.readsDamageAsMissing()) << key << "=" << value;
    }
}

/// Each machine's own properties are what a table sends, and every one of them lies within its range.
TEST(TablePropertyReadings, EveryMachineOfTheSandboxIsTakenAsItIs)
{
    for (const sandbox::Machine& machine : sandbox::Machine::all()) {
        EXPECT_THAT(ReelhavenTableProperties{machine.properties()}.damage(), testing::IsEmpty()) << machine.title;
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
        log.entries("Keeping the table's"),
        testing::ElementsAre("Keeping the table's MILLIS_REEL_SPINNED as it was, since 2147483648 makes no sense"));
    expectToFollowTheServer();
}

/// A number that nothing reads, however little sense it makes, costs the first status nothing: the table plays on it.
TEST_F(TablePropertiesScenario, AMultiplierThatNothingReadsInTheFirstStatusIsNotAskedForAgain)
{
    damageFirstStatus("BONUS_MULTIPLIER", "5000");
    table().setHouseSpinning(false);
    game.enter(table().machine().family);
    game.advance(60s);
    EXPECT_TRUE(table().propertyChanges.empty());
    EXPECT_EQ(std::ranges::count(server.commandWords(), "InitialGetStatus"), 1);
    expectToFollowTheServer();
}

/// A spin time below 0 is one that the reels' own stop outlasts: they stop as soon as the result is there. It is no
/// damage, and the table is not asked for its properties again.
TEST_F(TablePropertiesScenario, ASpinTimeBelowZeroStopsTheReelsWithTheResult)
{
    damageFirstStatus("MILLIS_REEL_SPINNED", "-500");
    sitDown();
    EXPECT_TRUE(table().propertyChanges.empty());
    game.tap("spinButton");
    game.advance(2s);
    EXPECT_TRUE(canSpin());
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    EXPECT_EQ(log.count("Keeping the table's"), 0);
    EXPECT_EQ(log.count("is asked for them again"), 0);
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
/// step, and the game asks it for its properties again by itself, at once and then after a pause that doubles while
/// the bets are refused after its answers: the table's own ladder moves the bet to the nearest step that it allows,
/// and the stay goes on from where it was.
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

    // The answer did not mend the table, so the next ask waits twice the first pause.
    game.advance(50s);
    EXPECT_EQ(asks(), 1);
    game.advance(10s);
    EXPECT_EQ(asks(), 2);
    EXPECT_EQ(server.player().balance, balance);
    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 5u);

    spin();
    EXPECT_EQ(lastBet(), "5");
    EXPECT_NE(server.player().balance, balance);
    game.advance(3s);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    expectToFollowTheServer();

    // A first status that nobody has asked for is the table's as it is now, and its properties are taken as well. The
    // bet that they refuse, after the pause that the last good answer allows, asks for the table's own again.
    damageFirstStatus("ALLOWED_UNIT_STAKES", wrongLadder);
    table().sendInitialStatus(server.player());
    game.advance(2s);
    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 7u);
    game.advance(30s);
    game.tap("spinButton");
    waitForSpinToEnd();
    EXPECT_EQ(asks(), 3);
    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 5u);
    expectToFollowTheServer();
}

/// The change that seats the player is lost on the way, so only the documents say that the player holds a seat. The
/// bet that the table refuses still tells of the stake, and brings the table's own ladder.
TEST_F(GummyFallPropertiesScenario, ABetRefusedWhenTheChangeThatSeatedThePlayerWasLostBringsTheLadderAgain)
{
    log.allowErrors("Unhandled game error: Unable to bet, betting is not allowed without a seat and a valid stake");
    // Only the streams that are asked for after the filter pass through it.
    server.setAnswerFilter([](const sandbox::Request&, std::string bytes) {
        static const std::regex seatJoined(R"(\\n\d+\\tSeatJoined(\\t[^\\"]*)*)");
        return std::regex_replace(bytes, seatJoined, "");
    });
    game.start();
    Services::storageService().store(BetRangeService::LAST_BET_INDEX, "2");
    damageFirstStatus("ALLOWED_UNIT_STAKES", "1,2,7,10,20,50,200,500,2000,5000,10000,20000,50000");
    sitDown();
    ASSERT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 7u);
    const double balance = server.player().balance;

    game.tap("spinButton");
    game.advance(3s);
    EXPECT_EQ(lastBet(), "7");
    EXPECT_EQ(std::ranges::count(server.commandWords(), "InitialGetStatus"), 1);
    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 5u);
    EXPECT_EQ(server.player().balance, balance);

    spin();
    EXPECT_EQ(lastBet(), "5");
    EXPECT_NE(server.player().balance, balance);
}

/// The server frees the player's seat and keeps the player watching, and the change that tells of it is lost on the
/// way. The bet that the table then refuses asks it for its first status again, which shows the player watching and the
/// seat empty: the player is taken to the lobby as after a kick, and that status seats nobody. Sitting down again, the
/// player spins on.
TEST_F(TablePropertiesScenario, AFirstStatusAskedForAgainThatShowsTheSeatGoneLeadsToTheLobbyAndSeatsNobody)
{
    log.allowErrors("Unhandled game error: Unable to bet, betting is not allowed without a seat and a valid stake");
    sitDown();
    // Emptied in place, the seat is gone without a change that would tell the game, and the player still watches.
    const int number = seat().number;
    table().seats().at(number) = sandbox::Seat{.number = number};

    game.tap("spinButton");
    game.advance(3s);
    EXPECT_EQ(std::ranges::count(server.commandWords(), "InitialGetStatus"), 1);
    game.waitUntilTappable("carousel");
    EXPECT_FALSE(game.shows("gameView"));
    EXPECT_THAT(server.commandWords(), testing::Not(testing::Contains("Join")));
    EXPECT_EQ(table().seatOf(server.player()), nullptr);

    sitDown();
    expectToFollowTheServer();
}

/// A ladder is taken as the table gives it, with steps of nothing, falling or flat. Only a stake of billions is damage:
/// with no good ladder yet the ladder reads as one step of nothing, as a table without stakes does, and the table is
/// asked for its properties again at once. Its own ladder then takes the bet nearest to nothing.
TEST_F(TablePropertiesScenario, ALadderIsTakenAsItComesAndOnlyABetOfBillionsIsRefused)
{
    struct Case {
        const char* stakes;
        /// The player's step, and the total bet that the panel shows there.
        const char* step;
        const char* totalBet;
    };
    game.start();
    for (const auto& [stakes, step, totalBet] :
         {Case{"0,0,0,10,20,0,0,0,0,5000,10000,20000,0", "0", "0"}, Case{"1,2,5,10,2147483648", "4", "20"},
          Case{"100000,10,1", "2", "20"}, Case{"5,5,5", "2", "100"}}) {
        Services::storageService().store(BetRangeService::LAST_BET_INDEX, step);
        damageFirstStatus("ALLOWED_UNIT_STAKES", stakes);
        sitDown();
        EXPECT_TRUE(table().propertyChanges.empty()) << stakes;
        EXPECT_EQ(game.text("totalBet"), totalBet) << stakes;
        askForTheFirstStatusAgain();
        expectToFollowTheServer();

        // A ladder of the table that is still in effect keeps the bet where it was.
        damageFirstStatus("ALLOWED_UNIT_STAKES", "1,2,5,10,2147483648");
        askForTheFirstStatusAgain();
        expectToFollowTheServer();
        leaveTable();
    }
}

/// The stakes of a table may fall at the last step, and the bet steps along them in the order given, the fraction of a
/// stake cut off.
TEST_F(TablePropertiesScenario, StakesThatFallArePlayedInTheOrderGiven)
{
    game.start();
    server.player().balance = 1e6;
    damageFirstStatus("ALLOWED_UNIT_STAKES", "10,20,50,100,2.5");
    sitDown();
    spin();
    EXPECT_EQ(lastBet(), "10");
    game.advance(3s);
    ASSERT_EQ(shownBalance(), std::floor(server.player().balance));

    // Players up to level 3 may not raise beyond the third step.
    server.pushToPlayer("PLAYER_XP", R"({"points": 0, "toNextLevel": 9, "gameType": "SLOTS", "level": 10})");
    game.advance(0.2s);

    // The last step has none above it.
    std::vector<std::string> totals{game.text("totalBet")};
    for (int step = 0; step < 5; ++step) {
        game.tap("increaseBetButton");
        game.advance(0.2s);
        totals.push_back(game.text("totalBet"));
    }
    EXPECT_THAT(totals, testing::ElementsAre("200", "400", "1k", "2k", "40", "40"));

    for (int step = 0; step < 3; ++step) {
        game.tap("decreaseBetButton");
        game.advance(0.2s);
    }
    EXPECT_EQ(game.text("totalBet"), "400");
    spin();
    EXPECT_EQ(lastBet(), "20");
    EXPECT_THAT(server.commandWords(), testing::Not(testing::Contains("InitialGetStatus")));
    expectToFollowTheServer();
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

/// A running status whose properties are a number, not a set of them, brings nothing that could replace a property:
/// the ladder and the bet on it stay, and the rest of the status, here the spin, plays.
TEST_F(TablePropertiesScenario, ARunningStatusWhosePropertiesAreNoSetKeepsThoseInEffect)
{
    int spoilt = 0;
    bool armed = false;
    testing_support::changePushLines(server, [&](std::string& line) {
        const std::size_t at = line.find("changes");
        if (!armed || spoilt > 0 || at == std::string::npos || at < 2 ||
            line.find("tableProperies") != std::string::npos) {
            return;
        }
        const bool escaped = line[at - 2] == '\\';
        line.insert(at - (escaped ? 2 : 1), escaped ? R"(\"tableProperies\":5,)" : R"("tableProperies":5,)");
        ++spoilt;
    });
    sitDown();
    server.player().balance = 1e6;
    for (int raises = 0; raises < 3; ++raises) {
        BetRangeService::getInstance().increaseBetValue();
    }
    ASSERT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 10u);
    // The spin's own status brings the number.
    armed = true;
    spin();
    game.advance(3s);
    ASSERT_EQ(spoilt, 1);

    EXPECT_EQ(BetRangeService::getInstance().getCurrentBetPerLine(), 10u);
    EXPECT_EQ(log.count("Keeping the table's properties as they were"), 1);
    spin();
    EXPECT_EQ(lastBet(), "10");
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
