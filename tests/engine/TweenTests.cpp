/*
 * Runs tweens and timelines on a single sprite, advancing the loop by set times and comparing the
 * properties with values worked out from the easing curve. Completion and step callbacks are noted
 * in a shared list, which shows whether an animation ended normally, was robbed of its properties
 * or was stopped. The sprite is never put on a stage, so the animations depend only on the loop.
 */
#include "engine/display/Sprite.hpp"
#include "engine/tween/Timeline.hpp"
#include "tests/support/LoopTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Tweens : testing_support::LoopTest {
    auto note(std::string text)
    {
        return [this, text = std::move(text)] { calls.push_back(text); };
    }

    SpritePtr node = make<Sprite>();
    std::vector<std::string> calls;
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEaseOutByDefault)
{
    Tween(*node, 1s).by(Node::X, 100).through(Node::Y, -50, 10).delay(1s).onComplete(note("done")).start(owner);
    // Set during the delay, so the tween has to start from 20. Half way through, the default curve
    // has covered 0.75: 20 + 100 * 0.75 = 95.
    node->setX(20);
    advance(1.5s);
    EXPECT_NEAR(node->x(), 95, 1e-6);
    advance(0.5s);
    EXPECT_EQ(node->position(), (Point{120, 10}));
    EXPECT_THAT(calls, ElementsAre("done"));
    EXPECT_FALSE(isTweening(*node));
}

TEST_F(Tweens, ALaterOneTakesOverAndOneLeftWithNothingSkipsItsEndAction)
{
    Tween(*node, 2s).to(Node::X, 200).to(Node::Y, 200).ease(ease::linear).onComplete(note("robbed of x")).start(owner);
    Tween(*node, 2s).to(Node::SCALE, 3).onComplete(note("robbed of all")).start(owner);
    // At 1 s this takes over x at 100 and scale. One second later x is half way to 0, at 50. The
    // first tween still has y and completes; the second has nothing left and stays silent.
    Timeline(owner).insert(1s, Tween(*node, 2s).to(Node::X, 0).to(Node::SCALE, 1).ease(ease::linear));
    advance(2s);
    EXPECT_NEAR(node->x(), 50, 1e-6);
    EXPECT_EQ(node->y(), 200);
    EXPECT_THAT(calls, ElementsAre("robbed of x"));
}

TEST_F(Tweens, EndFromInsideTheirOwnStep)
{
    const std::function<void(Node&)> endings[] = {killTweensOf, &Node::dispose, [&](Node&) { owner.cancelAll(); }};
    for (const auto& end : endings) {
        // One of the endings disposes of the node, so each round needs a fresh one.
        node = make<Sprite>();
        const auto endLater = [&] {
            if (node->x() > 50) {
                end(*node);
            }
        };
        Tween(*node, 1s).to(Node::X, 100).onUpdate(endLater).onComplete(note("done")).start(owner);
        // This tween is still waiting when the ending strikes, and y staying at 0 shows that
        // waiting ones are stopped too.
        Timeline(owner).append(Tween(*node, 1s).to(Node::Y, 1), 1s);
        advance(3s);
        EXPECT_LT(node->x(), 60);
        EXPECT_EQ(node->y(), 0);
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(Tweens, GoOnWithoutAPropertyThatFails)
{
    // One fails when its start value is read, the other when a value is written. Both share a
    // tween with x, which must still arrive at 10.
    constexpr Property UNREADABLE{[](Owner&) -> double { throw Error("broken getter"); }, [](Owner&, double) {}};
    constexpr Property UNWRITABLE{[](Owner&) { return 0.0; }, [](Owner&, double) { throw Error("broken setter"); }};
    log.expectError("broken getter");
    log.expectError("broken setter");
    Timeline(owner)
        .append(Tween(*node, 1s).to(UNREADABLE, 1).to(UNWRITABLE, 1).to(Node::X, 10).onComplete(note("done")))
        .append(note("next"));
    advance(2s);
    EXPECT_EQ(node->x(), 10);
    EXPECT_THAT(calls, ElementsAre("done", "next"));
}

TEST_F(Tweens, StopWhenTheirTargetIsFreed)
{
    Tween(*node, 1s).to(Node::ROTATION, 6).repeat(Tween::FOREVER).onUpdate(note("step")).start(owner);
    // Drops any step noted while the tween was starting, so that only steps after the node is
    // freed can fail the test.
    calls.clear();
    node.reset();
    advance(1s);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Tweens, ATimelineTakesMoreAfterItsEndAndCanBeClearedFromInside)
{
    Timeline timeline(owner);
    timeline.append(Tween(*node, 1s).to(Node::X, 10)).append(note("first"));
    advance(5s);
    EXPECT_FALSE(timeline.playing());

    timeline.append(Tween(*node, 1s).to(Node::X, 20).ease(ease::linear));
    timeline.append([&] {
        timeline.clear();
        // The clear also drops the "cleared" note queued behind this callback. The callback runs
        // at 1 s and the new note is due a second later, so it is missing at 1.9 s and present at
        // 2 s.
        timeline.append(note("reused"), 1s);
    });
    timeline.append(note("cleared"));
    advance(0.5s);
    EXPECT_NEAR(node->x(), 15, 1e-6);
    advance(1.4s);
    EXPECT_THAT(calls, ElementsAre("first"));
    advance(0.1s);
    EXPECT_THAT(calls, ElementsAre("first", "reused"));
}

TEST_F(Tweens, ARepeatingTimelineReplaysFromTheSameValuesUntilStopped)
{
    Timeline timeline(owner);
    timeline.repeat(Tween::FOREVER).append(Tween(*node, 1s).to(Node::X, 10).ease(ease::linear)).append(note("lap"));
    advance(2.5s);
    timeline.stop();
    advance(2s);
    // The third lap is half done and starts from 0 again, not from 10, hence 5; stopping leaves
    // the value where it is.
    EXPECT_NEAR(node->x(), 5, 1e-6);
    EXPECT_THAT(calls, ElementsAre("lap", "lap"));
}

TEST(Eases, RunFromZeroToOneThroughTheirKnownMiddle)
{
    const std::pair<Ease, double> cases[] = {
        {ease::quadInOut, 0.5},
        {ease::cubicOut, 0.875},
        {ease::circOut, 0.866},
        {ease::bounceOut, 0.7656},
        {ease::backOut, 1.0877},
        {ease::backOutWith(3), 1.25},
        {ease::elasticOut, 1.0156},
        {ease::elasticOutWith(0.5, 0.15), 1.0156},
        {ease::bezierChain({{0, 0.58, 0.832}, {0.832, 1.082, 1}}), 0.832},
    };
    for (const auto& [curve, middle] : cases) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        // The middles are rounded, so they get a wider tolerance than the ends. For example,
        // cubicOut gives 1 - 0.5³ = 0.875, and the back curves pass 1 before returning to it.
        EXPECT_NEAR(curve(0.5), middle, 1e-3);
        EXPECT_NEAR(curve(1), 1, 1e-9);
    }
}

}
}
