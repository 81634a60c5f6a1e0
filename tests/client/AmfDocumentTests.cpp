/*
 * Reads small AMF byte strings and checks that references lead to the right values, that malformed
 * input throws engine::Error, and that random damage leads to nothing worse. The tests share one
 * sample that uses references to text, traits and objects.
 */
#include "engine/core/Error.hpp"
#include "engine/core/Random.hpp"
#include "games/trellion/spriter/AmfDocument.hpp"

#include <gtest/gtest.h>

namespace reelhaven {
namespace {

using namespace std::string_literals;
using Value = AmfDocument::Value;

const std::string SAMPLE =
    // An array of three.
    "\x09\x07\x01"s
    // A dynamic object {t: -1, next: itself, name: "t"}, whose text refers to the member's name.
    "\x0A\x2B\x01\x03t\x09next\x04\xFF\xFF\xFF\xFF\x0A\x02\x09name\x06\x00\x01"s
    // One of the same traits, {t: 1.5, next: true}, and then the first once more.
    "\x0A\x01\x05\x3F\xF8\0\0\0\0\0\0\x03\x01\x0A\x02"s;

// Wraps one null in the given number of arrays, each holding a single item, so depth 1 gives four
// bytes.
std::string nestedArrays(std::size_t depth)
{
    std::string bytes;
    for (std::size_t level = 0; level < depth; ++level) {
        bytes += "\x09\x03\x01";
    }
    return bytes + "\x01";
}

TEST(AmfDocument, FollowsReferencesToTextsTraitsAndObjects)
{
    const AmfDocument document(SAMPLE);
    const auto& items = document.elements(document.root());
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(document.member(items[0], "t"), Value(-1.0));
    EXPECT_EQ(document.member(items[0], "name"), Value(std::string_view("t")));
    // The object contains itself, so it has to be registered for references before its members are
    // read.
    EXPECT_EQ(document.member(items[0], "next"), items[0]);
    EXPECT_EQ(document.member(items[1], "t"), Value(1.5));
    EXPECT_EQ(document.member(items[1], "next"), Value(true));
    EXPECT_EQ(items[2], items[0]);
}

TEST(AmfDocument, RefusesBadLengthsReferencesTypesAndDepths)
{
    for (const std::string& bytes : {"\x09\xFF\xFF\xFF\xFF\x01"s, "\x06\x7Fx"s, "\x06\x02"s, "\x0A\x00"s, "\x0A\x05"s,
                                     "\x0A\x07\x01"s, "\x11"s, nestedArrays(AmfDocument::MAX_DEPTH + 1)}) {
        EXPECT_THROW(AmfDocument{bytes}, engine::Error) << testing::PrintToString(bytes.substr(0, 8));
    }
    // No shorter beginning of the sample is a complete document, so a cut at any byte must be
    // noticed.
    for (std::size_t length = 0; length < SAMPLE.size(); ++length) {
        EXPECT_THROW(AmfDocument{SAMPLE.substr(0, length)}, engine::Error) << length;
    }
    EXPECT_NO_THROW(AmfDocument{nestedArrays(AmfDocument::MAX_DEPTH)});
}

TEST(AmfDocument, AnyDamageGivesADocumentOrAnError)
{
    // The fixed seed repeats the same damage on every run. Just engine::Error is caught, so any
    // other exception fails the test.
    engine::Random random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = SAMPLE;
        bytes[random.below(bytes.size())] = static_cast<char>(random.below(256));
        try {
            const AmfDocument document(bytes);
        } catch (const engine::Error&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

}
}
