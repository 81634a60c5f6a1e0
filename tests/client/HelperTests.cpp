/*
 * Checks the helpers that turn numbers and names into display texts, read enums, mask secrets in
 * logs and encode or encrypt data. The tables of display and log texts go through expectTexts,
 * which runs one converter over pairs of input and expected text. The other tests compare directly
 * and also check which inputs are refused.
 */
#include "engine/core/Crypto.hpp"
#include "engine/core/Numbers.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/goodies/MathsUtils.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/logging/Secrets.hpp"
#include "infrastructure/model/Enums.hpp"
#include "infrastructure/util/StringUtils.hpp"

#include <gmock/gmock.h>

namespace reelhaven {

namespace {

// Callers name Input themselves, as it cannot be deduced from the nested braces. It must be
// printable, for the failure message.
template <typename Input>
void expectTexts(const auto& convert, std::initializer_list<std::pair<Input, std::string>> cases)
{
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(convert(input), expected) << "for " << input;
    }
}

TEST(DisplayTexts, AmountsAreGroupedInThrees)
{
    // This one works on text and groups each run of digits from its right end, even the one after
    // the point: 5678 becomes 5,678. The addCommas below takes a number and leaves the fraction
    // alone.
    expectTexts<std::string>(StringUtils::insertCommaToThousands, {{"", ""},
                                                                   {"999", "999"},
                                                                   {"100000", "100,000"},
                                                                   {"-1234", "-1,234"},
                                                                   {"1234567", "1,234,567"},
                                                                   {"1234.5678", "1,234.5,678"}});
    expectTexts<double>(MathsUtils::addCommas,
                        {{1234.5678, "1,234.5678"}, {-1e6, "-1,000,000"}, {engine::NOT_A_NUMBER, ""}});
}

TEST(DisplayTexts, LargeNumbersAreFlooredToAShortForm)
{
    // At most three digits are kept and the rest is cut off, so 9999 gives 9.99K and 999,999 stays
    // 999K instead of becoming 1M. Negative numbers are cut towards zero: -12,345 gives -12.3K,
    // where a true floor would give -12.4K.
    expectTexts<double>(MathsUtils::simplifyLargeNumber, {{999, "999"},
                                                          {1000, "1K"},
                                                          {1130, "1.13K"},
                                                          {1500, "1.5K"},
                                                          {9999, "9.99K"},
                                                          {10'000, "10K"},
                                                          {-12'345, "-12.3K"},
                                                          {123'456, "123K"},
                                                          {999'999, "999K"},
                                                          {1'234'567, "1.23M"},
                                                          {2e6, "2M"}});
    // Here the floor goes down for negative numbers too, so -1.239 becomes -1.24. With no decimals
    // that does not hold: -2.5 gives -2, not -3.
    expectTexts<double>([](double number) { return MathsUtils::formatDecimals(number, 2); },
                        {{2, "2.00"}, {1.5, "1.50"}, {1.239, "1.23"}, {-1.239, "-1.24"}});
    EXPECT_EQ(MathsUtils::formatDecimals(-2.5, 0), "-2");
}

TEST(DisplayTexts, NamesAreShortenedByCharactersNotBytes)
{
    // Keeps the first word, at most ten characters of it, with a capital in front. Cyrillic
    // letters take two bytes each in UTF-8, so a cut after ten bytes would leave five letters.
    expectTexts<std::string>(StringUtils::shorterGizmoName, {{"alexandrina smith", "Alexandrin"},
                                                             {"bo", "Bo"},
                                                             {"JO ANN", "Jo"},
                                                             {"", ""},
                                                             {" bo", " "},
                                                             {"александрина", "Александри"}});
    EXPECT_EQ(StringUtils::shorterGizmoName(std::nullopt), "");
    EXPECT_EQ(StringUtils::toTitleCase("reel  HAVEN"), "Reel  Haven");
}

TEST(TextChecks, OneBlankIsEmptyAndTwoNonesAreUnequal)
{
    EXPECT_TRUE(StringUtils::isNullOrEmpty(" "));
    EXPECT_FALSE(StringUtils::isNullOrEmpty("  "));
    // Two missing texts do not count as equal, although two empty ones do.
    EXPECT_FALSE(StringUtils::areStringsEqual(std::nullopt, std::nullopt));
    EXPECT_TRUE(StringUtils::areStringsEqual("", ""));
}

TEST(Enums, NamesAreReadInAnyCaseAndAnUnknownOneIsQuoted)
{
    EXPECT_EQ(valueOf<PlatformEnum>("android"), PlatformEnum::ANDROID);
    // Unlike valueOf, isMobile does not accept the name in lower case.
    EXPECT_FALSE(isMobile("android"));
    EXPECT_EQ(nameOf(valueOf<SlotFamilyEnum>("cavernquest")), "CavernQuest");

    using testing::AllOf, testing::Property, testing::Throws;
    const auto throws = [](int code, const char* message) {
        return Throws<OrvaneError>(AllOf(Property(&OrvaneError::code, code), Property(&OrvaneError::message, message)));
    };
    EXPECT_THAT([] { valueOf<PlatformEnum>("Palm"); }, throws(16000, "Invalid Platform type \"Palm\""));
    EXPECT_THAT([] { valueOf<PartnerEnum>(std::nullopt); }, throws(16001, "Invalid Partner type \"null\""));
}

TEST(LogTexts, TheValuesOfSecretMembersAreMaskedHoweverTheirNamesAreWrittenAndWhereverTheTextEnds)
{
    constexpr std::string_view NAMES[]{"session", "encodedSession"};
    expectTexts<std::string>([&](const std::string& text) { return withJsonValuesMasked(text, NAMES); },
                             {
                                 {R"({"session" : "SEC\"RET","name":"Ann"})", R"({"session" : "***","name":"Ann"})"},
                                 {R"({"sess\u0069on":"SECRET"})", R"({"sess\u0069on":"***"})"},
                                 {R"({"\u0073\u0065ssion": 42, "a": 1})", R"({"\u0073\u0065ssion": ***, "a": 1})"},
                                 {R"({"encodedSe\u0073sion":"SECR)", R"({"encodedSe\u0073sion":"***)"},
                                 {R"({"x":"\"", "session":"SECRET)", R"({"x":"\"", "session":"***)"},
                                 {R"({"x":"a"b", "session":"SECRET"})", R"({"x":"a"b", "session":"***"})"},
                                 {R"({"sess\/ion":"open", "Session":"open", "sessionId":"open"})",
                                  R"({"sess\/ion":"open", "Session":"open", "sessionId":"open"})"},
                                 {R"({"session":"", "sess\u006)", R"({"session":"", "sess\u006)"},
                                 {R"({"session)", R"({"session)"},
                             });
}

TEST(Crypto, MatchesOtherImplementationsAndRefusesDamagedInput)
{
    constexpr const char* KEY = "developmentKey01";
    constexpr const char* VECTOR = "developmentIv001";
    EXPECT_EQ(engine::sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Fixed results are needed besides the round trips below, which would still pass if both
    // directions changed together.
    EXPECT_EQ(engine::base64Encode(engine::aesEncrypt("Reelhaven", KEY, VECTOR)), "NhaDHLHf3DX02yGBVzh1hA==");
    // Lengths 0, 1 and 2 go through the different base64 paddings, the sixteen letters fill
    // exactly one AES block, and the last text has characters of several bytes.
    for (const std::string text : {"", "a", "ab", "sixteen letters!", "Grüße aus dem Glücksrad"}) {
        EXPECT_EQ(engine::base64Decode(engine::base64Encode(text)), text);
        EXPECT_EQ(engine::aesDecrypt(engine::aesEncrypt(text, KEY, VECTOR), KEY, VECTOR), text);
    }
    // These have a wrong length, padding in the middle, nothing but padding, and a line break.
    for (const char* damaged : {"abc", "a=bc", "====", "ab\ncd=="}) {
        EXPECT_THROW(engine::base64Decode(damaged), engine::Error) << damaged;
    }
    // Twelve bytes are not a whole number of 16-byte blocks, and the key below is shorter than the
    // 16 bytes used above.
    EXPECT_THROW(engine::aesDecrypt("half a block", KEY, VECTOR), engine::Error);
    EXPECT_THROW(engine::aesEncrypt("text", "short key", VECTOR), engine::Error);
}

}

}
