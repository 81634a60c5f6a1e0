#include "infrastructure/util/PacedFetch.hpp"
#include "tests/support/LoopTest.hpp"

#include <cmath>

namespace reelhaven {
namespace {

using testing::ElementsAreArray;

struct Pacing {
    const char* meaning;
    PacedFetch::Growth growth;
    std::vector<double> fetchedAt;
};

void PrintTo(const Pacing& pacing, std::ostream* out)
{
    *out << pacing.meaning;
}

class PacedFetchTest : public testing_support::LoopTest, public testing::WithParamInterface<Pacing> {};
class PacedFetchHoldTest : public testing_support::LoopTest {};

/// Asked every second for 70 s, then once more after a quiet spell, with a pause of 10 s and fetches that succeed.
TEST_P(PacedFetchTest, AskingWhileItPausesIsFetchedOnceThePauseIsOver)
{
    std::vector<double> fetchedAt;
    PacedFetch paced(
        owner,
        [&] {
            fetchedAt.push_back(std::round(engine::now().count() * 10) / 10);
            return engine::AnyPromise(engine::Promise<>::resolved());
        },
        10s, GetParam().growth);
    advance(0.5s);
    for (int ask = 0; ask < 70; ++ask) {
        paced.request();
        advance(1s);
    }
    advance(130s);
    paced.request();
    advance(1s);
    paced.request();
    advance(20s);

    EXPECT_THAT(fetchedAt, ElementsAreArray(GetParam().fetchedAt));
}

INSTANTIATE_TEST_SUITE_P(
    , PacedFetchTest,
    testing::Values(Pacing{"AFetchThatSucceedsKeepsItsPause",
                           PacedFetch::Growth::OnFailure,
                           {0.5, 10.5, 20.5, 30.5, 40.5, 50.5, 60.5, 70.5, 200.5, 210.5}},
                    // Losses that go on double the pause, and a pause that passes unasked brings it back.
                    Pacing{"AskingThatGoesOnDoublesThePause",
                           PacedFetch::Growth::WhileAsked,
                           {0.5, 10.5, 30.5, 70.5, 200.5, 210.5}}),
    [](const testing::TestParamInfo<Pacing>& pacing) { return std::string(pacing.param.meaning); });

/// A fetch keeps clear of holds, also of those that come while it waits, but not for ever, and brings what was asked
/// meanwhile.
TEST_F(PacedFetchHoldTest, AFetchWaitsForHoldsUpToTheLongestHold)
{
    std::vector<double> fetchedAt;
    PacedFetch paced(
        owner,
        [&] {
            fetchedAt.push_back(std::round(engine::now().count()));
            return engine::AnyPromise(engine::Promise<>::resolved());
        },
        10s);
    engine::Seconds heldUntil = 20s;
    paced.holdWith([&heldUntil] { return heldUntil; });
    advance(5s);
    paced.request();
    advance(5s);
    paced.request();
    advance(5s);
    heldUntil = 80s;
    advance(85s);
    paced.request();
    advance(20s);
    // What was asked under the holds, the one fetch brings.
    EXPECT_THAT(fetchedAt, ElementsAreArray({80.0, 100.0}));

    // A hold every 50 s, each for a minute, would keep it back for good.
    fetchedAt.clear();
    const engine::Seconds asked = engine::now();
    for (int hold = 0; hold < 10; ++hold) {
        heldUntil = engine::now() + 60s;
        paced.request();
        advance(50s);
    }
    EXPECT_THAT(fetchedAt, ElementsAreArray({std::round((asked + PacedFetch::LONGEST_HOLD).count())}));
}

}
}
