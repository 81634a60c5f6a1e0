#include "engine/core/Json.hpp"
#include "tests/scenarios/monkey/Garble.hpp"

#include <gmock/gmock.h>

namespace monkey {
namespace {

using testing::AnyOf;
using testing::Eq;

/// Enough for both forms and all three lengths of long text to come up, since a text of a million letters takes a
/// while to write out under the sanitizers.
constexpr int SEEDS = 12;

/// The text with "<L>" in place of its long text, which is a run of "W" or of "Reel on and on ".
std::string withMark(const Damage& damage)
{
    std::size_t start = damage.text.find("WW");
    start = start == std::string::npos ? damage.text.find("Reel on and on Reel") : start;
    return start == std::string::npos ? damage.text : std::string(damage.text).replace(start, damage.longText, "<L>");
}

TEST(Garble, ALongTextTakesThePlaceOfAFieldWithLettersAndLeavesTheRestAsItWas)
{
    struct Case {
        std::string text;
        std::vector<std::string> outcomes;
    };
    const Case cases[]{
        {R"({"nickname":"Ingrid","balance":1500,"online":true})",
         {R"({"nickname":"<L>","balance":1500,"online":true})"}},
        {R"([{"title":"Hi","chips":5},{"title":"Yo","chips":6}])",
         {R"([{"title":"<L>","chips":5},{"title":"Yo","chips":6}])",
          R"([{"title":"Hi","chips":5},{"title":"<L>","chips":6}])"}},
        {"7|Mary Ann|1500", {"7|<L>|1500"}},
        {"OK", {"<L>"}},
    };
    for (const Case& test : cases) {
        for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
            engine::Random random(seed);
            const Damage damage = Garble(seed, 1)(random, test.text);
            ASSERT_EQ(damage.kind, "a long text") << test.text;
            EXPECT_THAT(damage.longText, AnyOf(Eq(1'000U), Eq(100'000U), Eq(1'000'000U)));
            EXPECT_THAT(test.outcomes, testing::Contains(withMark(damage))) << test.text << " with seed " << seed;
        }
    }
}

TEST(Garble, ATextWithoutLettersIsDamagedInAnotherWay)
{
    for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
        engine::Random random(seed);
        EXPECT_NE(Garble(seed, 1)(random, R"({"balance":1500,"level":[1,2]})").kind, "a long text");
    }
}

/// The monkey's seeds must keep their meaning: until the first long text, a share of long texts changes nothing else.
TEST(Garble, LongTextsLeaveTheOtherDamageOfASeedAsItWasUpToTheFirst)
{
    const std::string texts[]{R"({"balance":1500,"name":"Otis"})", "1\tReelsSpun\t4\t7\t9", "OK",
                              R"([{"id":"lucky-start","chips":5000}])"};
    for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
        engine::Random withoutRandom(seed);
        engine::Random withRandom(seed);
        Garble without(seed, 0);
        Garble with(seed, 0.3);
        for (int step = 0; step < 40; ++step) {
            const std::string& text = texts[step % std::size(texts)];
            const Damage expected = without(withoutRandom, text);
            const Damage damage = with(withRandom, text);
            if (damage.kind == "a long text") {
                break;
            }
            ASSERT_EQ(damage.text, expected.text) << "seed " << seed << ", step " << step;
        }
    }
}

}
}
