/*
 * Builds small display trees on a test stage and checks what happens to them when nodes leave,
 * events bubble, touches move and sizes are worked out. The fixture supplies the stage, a screen
 * to tap, a lifetime called owner and a clock that moves only when a test advances it. Callbacks
 * append to the shared list of calls, so one comparison checks both which of them ran and in what
 * order. Nodes are held by shared pointers, and the disposal tests use weak ones to see that
 * nothing in the engine keeps a node after it has gone.
 */
#include "engine/core/Numbers.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "engine/tween/Tween.hpp"
#include "tests/support/StageTest.hpp"

#include <numbers>

namespace engine {
namespace {

using testing::ElementsAre;

// Bubbles, so that a listener on a parent also receives what is dispatched on its child; the int
// is the payload handed to Counter::add.
constexpr EventType<int> SCORED{"scored", Bubbles::Yes};

struct Counter : Owner {
    void add(int points) { total += points; }
    int total = 0;
};

struct Display : testing_support::StageTest {
    // The returned callback holds the fixture by pointer and its own copy of the text, so it may
    // run many times but must not outlive the test.
    auto note(std::string text)
    {
        return [this, text = std::move(text)] { calls.push_back(text); };
    }

    std::vector<std::string> calls;
};

TEST_F(Display, ANodeMayBeDisposedInsideAnyOfItsOwnCallbacks)
{
    using Arrange = std::function<void(Node&, std::function<void()>)>;
    // Two of the ways register with the node's own lifetime, so disposing of the node ends the
    // very registration whose callback is running. The other two use the fixture's owner, which
    // outlives the node.
    const Arrange ways[] = {
        [&](Node& node, auto action) { node.on(ENTER_FRAME, node.lifetime(), action); },
        [&](Node& node, auto action) { node.on(TOUCH, owner, action); },
        [&](Node& node, auto action) { after(node.lifetime(), 0.1s, action); },
        [&](Node& node, auto action) { Tween(node, 1s).to(Node::X, 5).delay(0.1s).onUpdate(action).start(owner); },
    };
    for (const Arrange& arrange : ways) {
        // The shared pointers live only in the inner block. After it, the tree and the engine are
        // all that could keep the quad alive, which is what the weak pointer measures.
        std::weak_ptr<Quad> watched;
        {
            const auto parent = stage.content().add<Sprite>();
            const auto quad = parent->add<Quad>(100, 100);
            watched = quad;
            // The raw pointer is deliberate: a shared one inside the callback could keep the node
            // alive and spoil the check for expiry.
            arrange(*quad, [this, node = quad.get()] {
                // Disposing of the parent takes the node with it, so the next two calls act on a
                // node that is already disposed and have to be harmless.
                node->parent()->dispose();
                node->dispose();
                node->setX(1);
                calls.emplace_back("once");
            });
        }
        // The tap falls inside the 100 by 100 quad and sets off the touch case; the frame, timer
        // and tween cases are set off by the second that follows.
        screen.tapAt({10, 10});
        advance(1s);
        // Emptying the list here lets each way be judged alone: one that ran twice or not at all
        // can't be hidden by the others.
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("once"));
        EXPECT_TRUE(watched.expired());
    }
}

/// Notes, as it leaves, how many of its siblings had to move up for it: those above it.
struct Leaf : Quad {
    explicit Leaf(std::size_t& moved)
        : Quad(1, 1)
        , moved(moved)
    {
    }

    void onDispose() override
    {
        if (parent()) {
            // With 5 children, the one at index 1 adds 5 - 1 - 1 = 3, and the topmost adds 5 - 1 -
            // 4 = 0. The index is read before Quad's own disposal runs.
            moved += parent()->numChildren() - 1 - *parent()->childIndex(*this);
        }
        Quad::onDispose();
    }

    std::size_t& moved;
};

TEST_F(Display, ThousandsOfChildrenLeaveWithoutMovingTheOthersAndMayDisposeEachOtherOnTheWay)
{
    constexpr std::size_t COUNT = 5000;
    std::size_t moved = 0;
    const auto parent = stage.content().add<Sprite>();
    for (std::size_t child = 0; child < COUNT; ++child) {
        parent->add<Leaf>(moved);
    }
    // The sum stays 0 only if children go from the top down. From the bottom up, 5000 children
    // would add 4999 + 4998 + ... + 0 = 12,497,500.
    parent->disposeChildren();
    EXPECT_EQ(moved, 0U);
    EXPECT_EQ(parent->numChildren(), 0U);

    // Removal moves none either: each child that leaves the stage finds only those below it still there.
    std::size_t out = 0;
    for (std::size_t child = 0; child < COUNT; ++child) {
        // The captured index equals the number of children below. The child at index 3 must
        // therefore find exactly 3 left, with itself and those above it already out of the count.
        parent->add<Quad>(1, 1)->on(REMOVED_FROM_STAGE, owner,
                                    [&, below = child] { out += parent->numChildren() == below ? 1 : 0; });
    }
    parent->removeChildren();
    EXPECT_EQ(out, COUNT);

    // A child that disposes the sibling below it and the parent itself on its way out ends them once, and the rest with
    // them.
    std::vector<std::weak_ptr<Node>> children;
    for (std::size_t child = 0; child < COUNT; ++child) {
        children.push_back(parent->add<Leaf>(moved));
    }
    // The handler sits on child 2500 and disposes of child 2499, which is the topmost one left by
    // then, so this adds nothing to the moves either. The parent is disposed of twice while its
    // own walk over the children is still under way.
    children[COUNT / 2].lock()->on(REMOVED_FROM_STAGE, owner, [&, sibling = children[COUNT / 2 - 1].lock().get()] {
        sibling->dispose();
        parent->dispose();
        parent->dispose();
        calls.emplace_back("once");
    });
    parent->disposeChildren();
    EXPECT_THAT(calls, ElementsAre("once"));
    EXPECT_EQ(moved, 0U);
    EXPECT_TRUE(parent->disposed() && parent->numChildren() == 0);
    // Expiry is checked only after another frame, so nodes may be held until the walk and its
    // callbacks are over.
    advanceFrames(1);
    EXPECT_TRUE(std::ranges::all_of(children, [](const std::weak_ptr<Node>& child) { return child.expired(); }));
}

TEST_F(Display, EventsBubbleAndAMemberListenerIsAddedOnlyOnce)
{
    Counter counter;
    const auto parent = make<Sprite>();
    const auto child = parent->add<Sprite>();
    parent->addEventListener(SCORED, &counter, &Counter::add);
    parent->addEventListener(SCORED, &counter, &Counter::add);
    // The listener is on the parent, yet the target stays the child on which the event was
    // dispatched.
    parent->on(SCORED, owner, [&](Event<int>& event) { EXPECT_EQ(&event.target, child.get()); });
    // The child leaves its parent in the middle of the dispatch. The total of 3 shows that the
    // event still climbs to the parent, and that the double registration counted once, not as 6.
    child->on(SCORED, owner, [&] { child->removeFromParent(); });
    child->dispatchEvent(SCORED, 3);
    EXPECT_EQ(counter.total, 3);

    // The handler above took the child out, so it has to be put back for the second dispatch to
    // have a parent to reach.
    parent->addChild(child);
    parent->removeEventListener(SCORED, &counter, &Counter::add);
    child->dispatchEvent(SCORED, 3);
    EXPECT_EQ(counter.total, 3);
}

TEST_F(Display, DescendantsHearOfEveryAttachmentAndGetFramesOnlyOnTheStage)
{
    const auto branch = make<Sprite>();
    const auto leaf = branch->add<Sprite>();
    leaf->on(ADDED_TO_STAGE, owner, note("added"));
    leaf->on(REMOVED_FROM_STAGE, owner, note("removed"));
    leaf->on(ENTER_FRAME, owner, note("frame"));
    advanceFrames(1);
    stage.content().addChild(branch);
    advanceFrames(1);
    // Moving straight from one layer to another without removing first still reports a removal and
    // then an addition.
    stage.overlay().addChild(branch);
    branch->removeFromParent();
    advanceFrames(1);
    EXPECT_THAT(calls, ElementsAre("added", "frame", "removed", "added", "removed"));
}

TEST_F(Display, ATouchEndsWhereItBeganAndFindsClearButNotMaskedNodes)
{
    const auto clear = stage.content().add<Quad>(100, 100);
    clear->setAlpha(0);
    const auto masked = stage.content().add<Quad>(100, 100);
    // The masked quad lies on top, but (10, 10) is outside its circle, so the touch falls through
    // to the transparent quad beneath.
    masked->setMask(Circle{{90, 90}, 10});
    std::vector<Touch> touches;
    clear->on(TOUCH, owner, [&](const Touch& touch) { touches.push_back(touch); });

    stage.beginTouch({10, 10});
    // This point is outside both quads, yet the move and the end still go to the node where the
    // touch began.
    stage.moveTouch({500, 10});
    stage.endTouch({510, 10});
    ASSERT_EQ(touches.size(), 3U);
    EXPECT_EQ(touches[2].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[2].previousPosition, (Point{500, 10}));
    EXPECT_EQ(&stage.nodeAt({90, 90}), masked.get());
}

TEST_F(Display, SizesComeFromTheChildrenAndPointsConvertWithoutAParent)
{
    const auto sprite = make<Sprite>();
    sprite->add<Quad>(100, 50)->setScaleX(-1);
    sprite->add<Quad>(100, 50)->setY(50);
    sprite->setWidth(100);
    // The mirrored quad covers x from -100 to 0 and the other from 0 to 100, 200 in all. A width
    // of 100 halves the scale, which leaves -50 to 50.
    EXPECT_EQ(sprite->bounds(), (Rectangle{-50, 0, 100, 100}));

    sprite->alignPivot();
    sprite->setPosition(200, 200);
    sprite->setRotation(std::numbers::pi / 2);
    // The pivot becomes the centre, (0, 50). The point lies (100, 50) from it, (50, 50) after the
    // halved x scale and (-50, 50) after the quarter turn, which added to (200, 200) gives (150,
    // 250).
    const Point corner = sprite->localToGlobal({100, 100});
    EXPECT_NEAR(corner.x, 150, 1e-9);
    EXPECT_NEAR(corner.y, 250, 1e-9);
    EXPECT_NEAR(sprite->globalToLocal(corner).x, 100, 1e-9);
}

TEST_F(Display, WildGeometryAndMissingTexturesDrawNothing)
{
    stage.content().add<Image>()->readjustSize(50, 50);
    // Scale and position go to separate quads, so that each wild value has to be caught by itself.
    for (const double wild : {NOT_A_NUMBER, 1e300, std::numeric_limits<double>::infinity()}) {
        stage.content().add<Quad>(10, 10)->setScale(wild);
        stage.content().add<Quad>(10, 10)->setX(wild);
    }
    EXPECT_THAT(stage.paint().batches, testing::IsEmpty());
}

TEST_F(Display, AnAtlasTakesOnlyRegionsThatLieInsideItsPicture)
{
    const auto picture =
        device.gpu.createTexture(std::make_shared<Bitmap>(Bitmap{64, 32, std::string(64 * 32 * 4, 0)}));
    const auto atlasOf = [&](const std::string& region) {
        return TextureAtlas(picture, "<atlas>" + region + "</atlas>");
    };
    EXPECT_TRUE(atlasOf(R"(<region name="whole" width="64" height="32"/>)").texture("whole"));
    // A region that starts on the far corner and gives no size is still accepted.
    EXPECT_TRUE(atlasOf(R"(<region name="edge" x="64" y="32"/>)").texture("edge"));
    // The first fails by one pixel, as 1 + 64 = 65 exceeds the width of 64. The other two give no
    // size and fail by where they start.
    for (const char* outside : {R"(<region name="wide" x="1" width="64" height="1"/>)",
                                R"(<region name="beyond" x="6118" y="3"/>)", R"(<region name="below" y="33"/>)"}) {
        EXPECT_THROW(atlasOf(outside), Error) << outside;
    }
}

}
}
