/*
 * Checks the conversions between outside text and values: numbers, bounded ranges, UTF-8 text,
 * forms, JSON and XML. Most tests pair an input with its exact result, many of them from tables
 * whose failures print the input. Broken input is handled in two ways here: number and text
 * helpers return a substitute such as NaN, an empty optional or U+FFFD, while range checks and the
 * JSON and XML parsers throw an Error whose message is tested as well.
 */
#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "engine/core/Xml.hpp"
#include "engine/net/Form.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

namespace engine {
namespace {

using namespace std::string_literals;

// The results agree with JavaScript's Number, parseFloat and parseInt. The first wants the whole
// text to be a number, but takes an empty one as 0; the others read as far as they can. So "0x1F"
// is 31, then 0 as reading stops at the x, then 31 again, and "1e-7" as an integer is 1.
TEST(Numbers, TextsReadByTheWiresRules)
{
    const struct {
        const char* text;
        const char* whole;
        const char* leading;
        const char* integer;
    } cases[] = {
        {" 12.50 ", "12.5", "12.5", "12"},
        {"", "0", "NaN", "NaN"},
        {"7px", "NaN", "7", "7"},
        {"0x1F", "31", "0", "31"},
        {"-1e21", "-1e+21", "-1e+21", "-1"},
        {"1e-7", "1e-7", "1e-7", "1"},
        {"null", "NaN", "NaN", "NaN"},
        {"-", "NaN", "NaN", "NaN"},
    };
    for (const auto& [text, whole, leading, integer] : cases) {
        EXPECT_EQ(numberToText(textToNumber(text)), whole) << text;
        EXPECT_EQ(numberToText(leadingNumber(text)), leading) << text;
        EXPECT_EQ(numberToText(leadingInteger(text)), integer) << text;
    }
}

TEST(Numbers, WildValuesBecomeSafeIntegers)
{
    // The fraction is dropped and the rest wraps at 2^32: -9 becomes 4294967296 - 9. In the same
    // way 2^31 turns negative as a signed value, and 1e300, a multiple of 2^32, gives 0.
    EXPECT_EQ(toUint32(-9.5), 4294967287U);
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(toInt32(1e300), 0);
    EXPECT_EQ(clampToInt(NOT_A_NUMBER, 1, 5), 1);
    // Halves go towards positive infinity, so -2.5 gives -2. The next value is the largest double
    // below 0.5; adding 0.5 and rounding down would wrongly give 1, because the sum itself rounds
    // to 1.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    // An index equal to the size is already outside, and a fraction is refused, not rounded. A
    // wrapped index counts back from the end, but an empty range has no index to give.
    EXPECT_EQ(checkedIndex(11, 11), std::nullopt);
    EXPECT_EQ(checkedIndex(1.5, 11), std::nullopt);
    EXPECT_EQ(wrappedIndex(-1, 30), 29U);
    EXPECT_EQ(wrappedIndex(3, 0), std::nullopt);
}

// Both bounds belong to the range, so a seat of 10 is accepted. Only a range marked whole refuses
// 2.5.
TEST(Ranges, HoldOnlyFiniteValuesWithinTheirBoundsAndNameTheFieldOfAnyOther)
{
    constexpr Range SPIN{.field = "MILLIS_REEL_SPINNED", .lowest = 0, .highest = 60'000};
    constexpr Range SEAT{.field = "seat", .lowest = 0, .highest = 10, .whole = true};
    EXPECT_EQ(SPIN.checkedMillis(1800), std::chrono::milliseconds(1800));
    EXPECT_EQ(SEAT.checkedWhole(10), 10);
    for (const double wild : {-1.0, 2147483648.0, 1e308, NOT_A_NUMBER, std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(SPIN.holds(wild)) << wild;
    }
    EXPECT_FALSE(SEAT.holds(2.5));
    // Caught by hand, since both the field and the message of the error are compared. 2147483648
    // milliseconds are nearly 25 days.
    try {
        SPIN.checked(2147483648.0);
        ADD_FAILURE() << "A spin of 25 days was taken";
    } catch (const OutOfRange& error) {
        EXPECT_EQ(error.field(), "MILLIS_REEL_SPINNED");
        EXPECT_EQ(error.message(), "MILLIS_REEL_SPINNED is out of range: 2147483648");
    }
}

TEST(Texts, AreCutBetweenCharactersAndSurviveAForm)
{
    // The letter takes one UTF-16 unit and the emoji two. A prefix of 2 units would split the
    // emoji, so it is left out whole.
    EXPECT_EQ(utf16Length("я😀"), 3U);
    EXPECT_EQ(utf16Prefix("я😀", 2), "я");
    // Each byte that belongs to no complete character becomes one U+FFFD, so the cut-off emoji at
    // the end of the next text yields two.
    EXPECT_EQ(toUpperCase("яa\xFF"), "ЯA\uFFFD");
    EXPECT_EQ(toLowerCase("😀ÀB1😀c\xF0\x9F"), "😀àb1😀c\uFFFD\uFFFD");

    const Form form{{"a_b", "1 + 1 = 2&"}, {"name", "Юля"}};
    EXPECT_EQ(form.encode(), "a_b=1%20%2B%201%20%3D%202%26&name=%D0%AE%D0%BB%D1%8F");
    EXPECT_EQ(Form::decode(form.encode()).fields(), form.fields());
    // A blank is written as %20, but a plus sign is read as a blank too. Incomplete escapes such
    // as "%4" stay as they are.
    EXPECT_EQ(Form::decode("x=a+%4%&y").get("x"), "a %4%");
}

// Members keep their order, so the dump equals the input. Text converts to a number on request,
// and an array becomes its items joined by commas, with null as an empty item. Indexing through
// missing members gives a null value, whereas member() on null throws. Changing a copy leaves the
// original alone.
TEST(JsonValues, RoundTripAndConvertAsTheWireExpects)
{
    const std::string text = R"({"z":[1,2.5,null,true],"id":"42","quote":"\"\n\u0001я","none":null})";
    const Json value = Json::parse(text);
    EXPECT_EQ(value.dump(), text);
    EXPECT_EQ(value["id"].number(), 42);
    EXPECT_EQ(value["z"].text(), "1,2.5,,true");
    EXPECT_EQ(value["missing"]["deeper"][3].optionalText(), std::nullopt);
    EXPECT_THROW(value["none"].member("deeper"), Error);

    Json copy = value;
    copy.set("id", 7);
    EXPECT_EQ(value["id"].text(), "42");
}

// The cut is counted in bytes and may fall inside a character or an escape. The loop runs one past
// the end, where both sides give the whole text.
TEST(JsonValues, AStartOfAnyLengthIsTheStartOfTheWholeText)
{
    const Json value = Json::parse(R"({"name😀":["\u00e9😀\n\u0001",[{"a":1}],"x"],"n":null,"ok":true})");
    const std::string whole = value.dump();
    for (std::size_t bytes = 0; bytes <= whole.size() + 1; ++bytes) {
        EXPECT_EQ(value.dumpStart(bytes), whole.substr(0, bytes)) << bytes;
    }
}

TEST(JsonValues, AnObjectOfManyMembersIsReadAtOnceAndAKeyKeepsItsFirstPlaceAndItsLastValue)
{
    // Were the members searched one by one, this object would take hours to read.
    constexpr int COUNT = 100000;
    std::string text = "{";
    for (int i = 0; i < COUNT; ++i) {
        text += fmt::format("\"k{}\":{},", i, i);
    }
    // Repeats a key that is already there: the member count stays the same, and "last" is found at
    // the old place, index 7.
    text += R"("k7":"last"})";

    const Json value = Json::parse(text);
    EXPECT_EQ(value.members().size(), COUNT);
    EXPECT_EQ(value.members()[7], (Json::Member{"k7", "last"}));
    EXPECT_EQ(value[fmt::format("k{}", COUNT - 1)].number(), COUNT - 1);
    EXPECT_TRUE(value == Json::parse(value.dump()));

    // Changes one member and adds another, to show that neither reaches the value copied from.
    Json copy = value;
    copy.set("k1", "changed").set("new", 1);
    EXPECT_EQ(copy["k1"].text(), "changed");
    EXPECT_EQ(copy["new"].number(), 1);
    EXPECT_EQ(value["k1"].number(), 1);
    EXPECT_FALSE(value.has("new"));
}

// An unfinished string, an empty text and 100000 open brackets must each end in an Error, the last
// without exhausting the stack. The message must not repeat the input, which may hold a session.
TEST(JsonValues, BrokenInputFailsWithoutBeingQuoted)
{
    for (const std::string& text : {std::string(R"({"session":"secret)"), std::string(), std::string(100000, '[')}) {
        EXPECT_THAT([&] { Json::parse(text); },
                    testing::ThrowsMessage<Error>(testing::Not(testing::HasSubstr("secret"))));
    }
}

TEST(JsonValues, ANulByteIsRefusedWhereverItIs)
{
    // The s suffix keeps the NUL and what follows it; a plain literal would end there when made
    // into a string. The byte stands after a number, between two objects and inside a string.
    for (const std::string& text : {"123\0"s, R"({"balance":1})"s + '\0' + R"({"balance":999)", "[\"a\0\"]"s}) {
        EXPECT_THAT([&] { Json::parse(text); }, testing::ThrowsMessage<Error>(testing::HasSubstr("NUL"))) << text;
    }
}

// textAt() trims the text it finds and gives an empty text for a path that leads nowhere.
TEST(XmlDocuments, AreReadByPath)
{
    const auto root = XmlElement::parse("<a><b kind='x'><c> text </c></b></a>");
    EXPECT_EQ(root.textAt("b/c"), "text");
    EXPECT_EQ(root.textAt("b/d"), "");
    EXPECT_EQ(root.find("b")->attribute("kind"), "x");
    EXPECT_THROW(XmlElement::parse("<a><b></a>"), Error);
}

// Decoding comes before trimming, so the blank written as a reference is trimmed too. Inside CDATA
// the characters of a reference to U+0000 are plain text and thus allowed.
TEST(XmlDocuments, ReferencesStandForTheirCharactersAndCDataForItself)
{
    const auto root =
        XmlElement::parse("<r><a x='&lt;&#x41;&#66;'> &amp;&#233;&#x1F600;&#32;</a><b><![CDATA[&#0;]]></b></r>");
    EXPECT_EQ(root.find("a")->attribute("x"), "<AB");
    EXPECT_EQ(root.textAt("a"), "&\u00E9\U0001F600");
    EXPECT_EQ(root.textAt("b"), "&#0;");
}

// A comment does not split the text around it, so "7.0" and ".26" join. CDATA counts as text,
// while the text of the child b is left out of a and found only by its own path.
TEST(XmlDocuments, AnElementsTextIsAllOfItsOwnText)
{
    const auto root = XmlElement::parse("\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8' standalone='no'?>"
                                        "<!-- first --><!DOCTYPE r><?app x?>"
                                        "<r><version>7.0<!--c-->.26</version><a> <![CDATA[ x ]]>y <b>z</b>w </a></r>"
                                        "<!-- last -->");
    EXPECT_EQ(root.textAt("version"), "7.0.26");
    EXPECT_EQ(root.textAt("a"), "x y w");
    EXPECT_EQ(root.textAt("a/b"), "z");
}

// Each message must contain the given part. Byte positions count from one: in the case for byte 4,
// the bad byte follows the three bytes of the opening tag. The bytes ED A0 80 would encode the
// surrogate U+D800, which UTF-8 does not allow. The declaration may stand only at the very start,
// so even one blank before it is refused.
TEST(XmlDocuments, WhatIsNotWellFormedIsRefusedWithWhatIsWrong)
{
    const std::pair<std::string, const char*> documents[] = {
        {"<a/><b/>", "second root element"},
        {"<a/>\0"s, "U+0000"},
        {"<a>IOS&#0;X</a>", "U+0000"},
        {"<a>&#xD800;</a>", "U+D800"},
        {"<a x='&#x110000;'/>", "U+110000"},
        {"<a>\x01</a>", "U+0001"},
        {"<a>\xFF</a>", "not UTF-8"},
        {"<a>\xED\xA0\x80</a>", "not UTF-8"},
        {"<a/>text", "text outside the root"},
        {"", "no root element"},
        {"<a>&nbsp;</a>", "no character nor entity"},
        {"<a>&;</a>", "no character nor entity"},
        {"<a>&#;&#x;&#x-1;</a>", "no character nor entity"},
        {"<a>fish & chips</a>", "begins no reference"},
        {"<a x='<'/>", "holds a <"},
        {"<a x='1' x='2'/>", "twice"},
        {" <?xml version='1.0'?><a/>", "declaration stands elsewhere"},
        {"<!--c--><?xml version='1.0'?><a/>", "declaration stands elsewhere"},
        {"<a/><?xml version='1.0'?>", "declaration stands elsewhere"},
        {"<?xml foo?><a/>", "byte 11:"},
        {"<?xml foo='1'?><a/>", "no version"},
        {"<?xml version='2.0'?><a/>", "no version"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a/>", "only UTF-8"},
        {"<?xml version='1.0' standalone='maybe'?><a/>", "standalone"},
        {"<?xml version='1.0' standalone='yes' encoding='UTF-8'?><a/>", "cannot hold"},
        {"<?XML version='1.0'?><a/>", "declaration stands elsewhere"},
        {"<a><?xml version='1.0'?></a>", "byte 9:"},
        {"<a><!-- a -- b --></a>", "comment holds --"},
        {"<!-- a ---><a/>", "comment holds --"},
        {"<a>x]]>y</a>", "holds ]]>"},
        {"<a/><!DOCTYPE a>", "document type stands elsewhere"},
        {"<!DOCTYPE a><!DOCTYPE a><a/>", "document type stands elsewhere"},
        {"<a>\xFF</a>", "byte 4:"},
        {"<a></b>", "byte 6:"},
    };
    for (const auto& [document, wrong] : documents) {
        EXPECT_THAT([&] { XmlElement::parse(document); }, testing::ThrowsMessage<Error>(testing::HasSubstr(wrong)))
            << document;
    }
}

}
}
