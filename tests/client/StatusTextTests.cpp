/*
 * Checks how the tab-separated status text of a table is read: a head line, then balance,
 * increment, a status word and time-out on lines of their own, then one line per change. Since the
 * lines are found by position, both tests build a full head and vary what stands in it or after
 * it. Odd values are mostly read as 0 or not-a-number instead of being refused.
 */
#include "infrastructure/game/GameStatusChangesText.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

namespace reelhaven {
namespace {

// Flattens each change to `increment:type`, with `-` for a missing type, so that a list of changes
// can be compared as plain text.
std::vector<std::string> changeLinesOf(std::string_view text)
{
    std::vector<std::string> lines;
    for (const Change& change : GameStatusChangesText(text).changes(Change{})) {
        lines.push_back(fmt::format("{}:{}", change.increment, change.type.value_or("-")));
    }
    return lines;
}

TEST(StatusText, BlankLinesAreNoChanges)
{
    // The empty line at the end is the time-out line, which must be there: without it the first
    // change line would be read as the time-out.
    constexpr std::string_view HEAD = "1\t0\t1001\n500\n9\nBet\n\n";
    // A line of only white space is skipped even if it holds a tab, and the `\r` of a Windows line
    // end does not become part of the type. In the last case an empty increment reads as 0, and
    // `12` without a tab has no type.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"\n", {}},
        {"10\tTick", {"10:Tick"}},
        {"10\tTick\n", {"10:Tick"}},
        {"10\tTick\r\n11\tSpin\r\n", {"10:Tick", "11:Spin"}},
        {"10\tTick\n\n \t\n11\tSpin\n\n", {"10:Tick", "11:Spin"}},
        {"\t5\n12", {"0:5", "12:-"}},
    };
    for (const auto& [changeLines, expected] : cases) {
        EXPECT_THAT(changeLinesOf(std::string(HEAD) + changeLines), testing::ElementsAreArray(expected)) << changeLines;
    }
}

/// Every value that the readings of the status text name, and its edge cases, are taken as they say.
TEST(StatusText, EveryValueThatTheReadingsNameIsTaken)
{
    const auto text = [](std::string_view balance, std::string_view increment, std::string_view timeout,
                         std::string_view changes = "") {
        return GameStatusChangesText(
            fmt::format("1\t0\t1001\n{}\n{}\nBet\n{}\n{}", balance, increment, timeout, changes));
    };
    // The balance.
    EXPECT_EQ(text("", "9", "").balance(), 0) << "an empty balance line counts as 0";
    EXPECT_EQ(text(" 250.5 ", "9", "").balance(), 250.5) << "white space around the balance is ignored";
    EXPECT_TRUE(std::isnan(text("lots", "9", "").balance())) << "a balance that is no number leaves the one before";
    EXPECT_EQ(text("0", "9", "").balance(), 0) << "a player may have no chips left";
    // The increment.
    EXPECT_EQ(text("5", "x", "").increment(), 0U) << "an increment that is no number counts as 0";
    EXPECT_EQ(text("5", "", "").increment(), 0U) << "an empty increment counts as 0";
    EXPECT_EQ(text("5", "0", "").increment(), 0U) << "a table that has not changed yet";
    EXPECT_EQ(text("5", "12.5", "").increment(), 12U) << "an increment with a fraction is cut to a whole number";
    // The time-out.
    EXPECT_FALSE(text("5", "9", "RaceToSit").timeout()) << "a time-out line of one field gives none";
    EXPECT_FALSE(text("5", "9", "").timeout()) << "an empty time-out line gives none";
    const auto twoFields = text("5", "9", "RaceToSit\t30000").timeout();
    // Asserted, not just expected, because the next line dereferences the optional.
    ASSERT_TRUE(twoFields) << "a time-out of two fields";
    EXPECT_EQ(twoFields->remainingTime, 0) << "a missing remaining time counts as 0";
    EXPECT_EQ(text("5", "9", "RaceToSit\t30000\t-500").timeout()->remainingTime, -500)
        << "a countdown that ran out before the document was written";
    EXPECT_EQ(text("5", "9", "RaceToSit\tx\ty").timeout()->initialTime, 0) << "times that are no number count as 0";
    // The changes' increments.
    const auto increments = [&](std::string_view changes) {
        std::vector<double> all;
        for (const Change& change : text("5", "12", "", changes).changes(Change{})) {
            all.push_back(change.increment);
        }
        return all;
    };
    EXPECT_THAT(increments("10\tA\n11\tB\n8\tC\n12\tD"), testing::ElementsAre(10, 11, 8, 12))
        << "a lower increment between the others is left to the sequencing";
    EXPECT_THAT(increments("7\tA\n8\tB\n9\tC"), testing::ElementsAre(7, 8, 9)) << "changes already handled";
    EXPECT_THAT(increments("x\tA"), testing::ElementsAre(testing::IsNan())) << "an increment that is no number";
    EXPECT_THAT(increments("10\tA\n11\tB\n8\tC"), testing::ElementsAre(10, 11, 8))
        << "a last change below those before it is left to the sequencing, which takes it for one already handled";
    EXPECT_THAT(increments("11.5\tA"), testing::ElementsAre(11.5)) << "a change's increment is a number of its own";
    // 2147483648 is one more than a signed 32-bit number holds, and -1 is below zero; both lines
    // are dropped while their neighbours stay. A text that is no number is treated differently:
    // above, it stays in the list as not-a-number.
    EXPECT_THAT(increments("10\tA\n2147483648\tB\n-1\tC\n11\tD"), testing::ElementsAre(10, 11))
        << "a change whose increment makes no sense has no place among the others, and is left out alone";
}

}
}
