/*
 * Feeds text to the push reader and checks the path from bytes to lines to values. The reader
 * collects pieces until a line is complete, PushLine judges whether the line is well formed, and
 * applyPushValues turns the values of an update into a full list by comparing them with the
 * previous one. A damaged line has to be recognised, since each update builds on the one before.
 */
#include "engine/net/push/PushWire.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Values = std::vector<OptionalText>;
using testing::ElementsAre;

/// The values after each update of the stream, when it arrives in these pieces.
std::vector<Values> updatesOf(const std::vector<std::string_view>& pieces)
{
    PushLineReader reader;
    std::vector<Values> updates;
    for (const std::string_view piece : pieces) {
        for (const auto& line : reader.read(piece)) {
            if (line.tag() == "U") {
                // The three fields skipped are the tag and two numbers. The first update builds on
                // two null values, later ones on the result before them. A refused update makes
                // value() throw, which fails the test.
                updates.push_back(applyPushValues(line.rest(3), updates.empty() ? Values(2) : updates.back()).value());
            }
        }
    }
    return updates;
}

TEST(PushWire, UpdatesAreTheSameHoweverTheBytesAreSplit)
{
    // The first update has a comma inside a value and letters of several bytes. The second leaves
    // its first field empty and so keeps CHAT. The third uses $ for an empty text. The last has no
    // line break and must yield nothing.
    const std::string_view stream = "CONOK,S1,50000,5000,*\r\nSUBOK,1,1,2\r\nU,1,1,CHAT|{\"a\":\"Grüße, 100%25\"}\r\n"
                                    "PROBE\r\nU,1,1,|x%7Cy%0D%0A\r\nU,1,1,NEWS|$\r\nU,1,1,cut off";
    const std::vector<Values> expected{{"CHAT", "{\"a\":\"Grüße, 100%\"}"}, {"CHAT", "x|y\r\n"}, {"NEWS", ""}};

    // All pairs of cuts are tried, including those that leave a piece empty or split a line break,
    // a percent code or a letter.
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); ++second) {
            ASSERT_EQ(updatesOf({stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)}),
                      expected)
                << "split at " << first << " and " << second;
        }
    }
}

TEST(PushWire, ValuesAreDifferencesFromThePreviousOnes)
{
    // An empty field keeps the old value, # sets null, $ sets an empty text and ^2 keeps two
    // values in a row; %23 is a literal #. The fields must account for exactly three values: x|^3
    // covers 1 + 3 = 4 and is refused. A run of zero or one not written in plain digits is refused
    // too.
    const std::pair<const char*, std::optional<Values>> cases[] = {
        {"||", Values{"a", "b", "c"}},
        {"#|$|1+1", Values{std::nullopt, "", "1+1"}},
        {"^2|%23", Values{"a", "b", "#"}},
        {"x|^2", Values{"x", "b", "c"}},
        {"x|y", std::nullopt},
        {"w|x|y|z", std::nullopt},
        {"x|^3", std::nullopt},
        {"^0|x|y|z", std::nullopt},
        {"^1e30", std::nullopt},
    };
    for (const auto& [encoded, expected] : cases) {
        EXPECT_EQ(applyPushValues(encoded, {"a", "b", "c"}), expected) << encoded;
    }
}

TEST(PushWire, AnUpdateTellsWhichValuesItSetsAndWhichItLeavesUnchanged)
{
    // Null and empty text count as set, though they carry no characters; only empty fields and
    // runs count as unchanged.
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"||", {false, false, false}},
        {"#|$|x", {true, true, true}},
        {"^2|x", {false, false, true}},
        {"x|^2", {true, false, false}},
    };
    for (const auto& [encoded, expected] : cases) {
        std::vector<bool> given;
        ASSERT_TRUE(applyPushValues(encoded, {"a", "b", "c"}, &given)) << encoded;
        EXPECT_EQ(given, expected) << encoded;
    }
}

TEST(PushWire, AnOverlongLineIsRefusedWithItsBeginningAndTheNextOneIsRead)
{
    PushLineReader reader;
    const std::string head = "U,12,1,CHAT_MESSAGE|";
    // The limit is already passed here, but without a line break nothing is reported yet.
    EXPECT_THAT(reader.read(head + std::string(PushLineReader::MAX_LINE_BYTES, 'x')), ElementsAre());
    const auto lines = reader.read("x\r\nPROBE\r\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].cut() && lines[0].fault());
    // What is kept of the line still tells which kind of message was lost.
    EXPECT_EQ(lines[0].rest(3).substr(0, 13), "CHAT_MESSAGE|");
    EXPECT_EQ(lines[1].tag(), "PROBE");

    // A line of the longest length is whole.
    const auto longest = reader.read(head + std::string(PushLineReader::MAX_LINE_BYTES - head.size(), 'x') + "\r\n");
    // The limit leaves out the line break: the head and the filling together make exactly
    // MAX_LINE_BYTES.
    ASSERT_EQ(longest.size(), 1);
    EXPECT_FALSE(longest[0].cut() || longest[0].fault());
}

TEST(PushWire, ALineThatMayHideAnUpdateIsRefused)
{
    // The flag says whether the line is well formed. Unknown tags pass as long as they can't be a
    // known line run together with another: NEWKIND is accepted, UPDATE and PROBEPROBE are not.
    // Free text at the end may hold commas, as in the END line, while numbers allow no sign,
    // leading zero or exponent.
    const std::pair<const char*, bool> cases[] = {
        {"U,12,1,GAME_STATUS|{\"a\":1,\"b\":2}", true},
        {"U,12,1,", true},
        {"SUBOK,12,1,2", true},
        {"UNSUB,12", true},
        {"PROBE", true},
        {"LOOP,0", true},
        {"CONOK,S1,50000,5000,*", true},
        {"END,31,Destroyed, by the client", true},
        {"REQERR,3,19,Unusable subscription id", true},
        {"SYNC,12", true},
        // A kind of line that this client does not know is passed over, whatever it holds.
        {"MSGDONE,*,1,", true},
        {"SUBCMD,12,1,2,1,2", true},
        {"V,12,1,|x", true},
        {"NEWKIND", true},
        // A lost line break joins two lines.
        {"PROBEU,12,1,|x", false},
        {"SUBOK,12,1,2U,23,1,|x", false},
        {"UNSUB,12U,23,1,|x", false},
        {"LOOP,0PROBE", false},
        {"PROBEPROBE", false},
        {"UPDATE,12,1,|x", false},
        // A damaged tag or number.
        {"u,12,1,|x", false},
        {"P\xd2OBE", false},
        {"V2,12,1,|x", false},
        {"SUB OK,12,1,2", false},
        {"U,1x,1,|x", false},
        {"U,012,1,|x", false},
        {"U,-12,1,|x", false},
        {"U,12,,|x", false},
        {"U,1e1,1,|x", false},
        {"U,12", false},
        {"SUBOK,12,1", false},
        {"PROBE,", false},
        {"", false},
        // Half of a line break.
        {"U,12,1,|x\ry", false},
    };
    for (const auto& [text, wellFormed] : cases) {
        EXPECT_EQ(!PushLine(text).fault(), wellFormed) << text;
    }
}

TEST(PushWire, ALineThatLostTheCarriageReturnOfItsBreakIsRefused)
{
    PushLineReader reader;
    // A bare line feed still ends a line, so the damage stays with the middle one and its
    // neighbours are read normally.
    const auto lines = reader.read("PROBE\r\nPROBE\nPROBE\r\n");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_FALSE(lines[0].fault());
    EXPECT_TRUE(lines[1].fault());
    EXPECT_FALSE(lines[2].fault());
}

}
}
