/*
 * Drives scrolling controls and text inputs as a user would, with drags, taps and keys on a
 * simulated screen, and checks positions, shown texts and events. The fixtures put controls on the
 * stage and record their events as "name event" in one list, so a single comparison covers both
 * which events came and their order. Time moves by explicit advances, which let a glide or an
 * animated scroll run on before its result is read.
 */
#include "engine/controls/List.hpp"
#include "engine/controls/ScrollContainer.hpp"
#include "engine/controls/ScrollText.hpp"
#include "engine/controls/TextInput.hpp"
#include "engine/display/Button.hpp"
#include "tests/support/StageTest.hpp"

#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlTest : public testing_support::StageTest {
protected:
    // The name is read when the event arrives, so a node has to be named before its first event,
    // not before this call.
    template <typename Data>
    void record(Node& node, const EventType<Data>& type)
    {
        node.on(type, owner, [this](const Event<Data>& event) {
            events.push_back(event.target.name() + " " + std::string(event.name));
        });
    }

    std::vector<std::string> events;
};

/// Ten buttons of 100 in a list that is 400 high.
class ScrollerTest : public ControlTest {
protected:
    // The rows add up to 1000 in a view of 400, so the scroll position ranges from 0 to 600, and
    // row4, which begins at 400, is just out of sight.
    ScrollerTest()
    {
        list->setName("list");
        for (int i = 0; i < 10; ++i) {
            const auto row = list->content().add<Button>(nullptr);
            row->setName("row" + std::to_string(i));
            row->contents().add<Quad>(200, 100);
        }
        record(*list, TRIGGERED);
        record(*list, Scroller::SCROLL_START);
        record(*list, Scroller::SCROLL_COMPLETE);
        advanceFrames(1);
    }

    std::shared_ptr<List> list = stage.content().add<List>(200, 400);
};

// Moving by 5 still triggers row1 and scrolls nothing. Moving by 40 scrolls instead of triggering
// row2, which brings row4 into view; the sideways 20 is ignored. The drag is slow, so little glide
// is added to the 40.
TEST_F(ScrollerTest, AWaveringTouchIsATapAndADragIsNot)
{
    screen.drag("row1", {0, -5});
    EXPECT_EQ(list->scrollPosition(), Point());
    EXPECT_FALSE(screen.canTap("row4"));

    screen.drag("row2", {20, -40}, 2s);
    advance(2s);
    EXPECT_THAT(events, ElementsAre("row1 triggered", "list scrollStart", "list scrollComplete"));
    EXPECT_NEAR(list->scrollPosition().y, 40, 9);
    EXPECT_EQ(list->scrollPosition().x, 0);
    EXPECT_TRUE(screen.canTap("row4"));
}

// Pulling down at the top gives a negative position that returns to 0. The fast throw stops at
// 1000 - 400 = 600.
TEST_F(ScrollerTest, AThrowGlidesToTheEndAndAPullSpringsBack)
{
    screen.drag("row0", {0, 150});
    EXPECT_LT(list->scrollPosition().y, -20);
    advance(1s);
    EXPECT_EQ(list->scrollPosition().y, 0);

    screen.drag("row3", {0, -300}, 0.1s);
    advance(1s);
    EXPECT_EQ(list->scrollPosition().y, 600);

    // Nine rows leave 900 - 400 = 500, so the position must be drawn back from 600.
    list->content().childAt(9)->dispose();
    advanceFrames(1);
    EXPECT_EQ(list->scrollPosition().y, 500);
}

// The tap that catches the glide must not trigger the row under it, so the events hold two pairs
// of start and complete and nothing else.
TEST_F(ScrollerTest, CatchingOrStoppingAGlideEndsTheScrollOnceAndTapsNothing)
{
    screen.drag("row3", {0, -100}, 0.2s);
    screen.tap("list");
    const Point caught = list->scrollPosition();
    advance(1s);
    EXPECT_EQ(list->scrollPosition(), caught);

    screen.drag("row3", {0, -100}, 0.2s);
    list->stopScrolling();
    const Point stopped = list->scrollPosition();
    advance(1s);
    EXPECT_EQ(list->scrollPosition(), stopped);
    EXPECT_THAT(events,
                ElementsAre("list scrollStart", "list scrollComplete", "list scrollStart", "list scrollComplete"));
}

TEST_F(ScrollerTest, MayBeDisposedAsItStartsToScroll)
{
    // The exchange empties the fixture's pointer first, while the temporary keeps the list alive
    // until dispose() returns. The drag then goes on without the list.
    list->on(Scroller::SCROLL_START, owner, [this] { std::exchange(list, nullptr)->dispose(); });
    screen.drag("row2", {0, -100});
    EXPECT_FALSE(screen.shows("list"));
}

// Each item measures 200 * 0.5 = 100. The first begins at -25, so the second begins at -25 + 100 +
// 20 = 95. The whole is -25 + 4 * 100 + 3 * 20 + 40 = 475 wide, which leaves 475 - 300 = 175 to
// scroll, and the goal of 300 is cut to that. Scrolling by call sends no SCROLL_START.
TEST_F(ControlTest, AStripIsLaidOutAndScrollsToGoalsWithinItsRange)
{
    const auto strip = stage.content().add<ScrollContainer>(300, 100);
    strip->setLayout({.gap = 20, .paddingLeft = -25, .paddingRight = 40});
    record(*strip, Scroller::SCROLL_START);
    for (int i = 0; i < 4; ++i) {
        const auto item = strip->content().add<Quad>(200, 200);
        item->alignPivot();
        item->setScale(0.5);
    }

    strip->scrollToPosition({300, 0}, 1s);
    EXPECT_EQ(strip->content().childAt(1)->bounds(), (Rectangle{95, 0, 100, 100}));
    advance(0.5s);
    EXPECT_THAT(strip->scrollPosition().x, testing::AllOf(testing::Gt(0), testing::Lt(175)));
    advance(0.6s);
    EXPECT_EQ(strip->scrollPosition(), (Point{175, 0}));
    EXPECT_THAT(events, IsEmpty());

    // A goal that is not a number counts as 0, and so does one below the range.
    strip->scrollToPosition({std::nan(""), -5});
    EXPECT_EQ(strip->scrollPosition(), Point());
}

// References are decoded once, so an escaped ampersand followed by "lt;" stays a visible
// reference. The end of a paragraph and a break in capitals each give a line feed, and a lone
// less-than sign is kept as text.
TEST_F(ControlTest, ScrollingTextShowsTheWordsOfHtml)
{
    const auto box = stage.content().add<ScrollText>(200, 20);
    box->setHtml(true);
    box->setText("<p><font color='#f00'>Ann</font> &amp;lt; Bo</p>1 &lt; 2<BR/>3 < 4");
    EXPECT_THAT(screen.texts(), ElementsAre("Ann &lt; Bo\n1 < 2\n3 < 4"));
    EXPECT_GT(box->maxScrollPosition().y, 0);
}

class TextInputTest : public ControlTest {
protected:
    std::shared_ptr<TextInput> addInput(std::string name, double y)
    {
        auto input = form->add<TextInput>(200, 40);
        input->setName(std::move(name));
        input->setY(y);
        input->setFontSize(24);
        for (const auto& type : {TextInput::FOCUS_IN, TextInput::FOCUS_OUT, TextInput::ENTER}) {
            record(*input, type);
        }
        return input;
    }

    // Must be declared before the inputs, whose initialisers add them to it.
    SpritePtr form = stage.content().add<Sprite>();
    std::shared_ptr<TextInput> email = addInput("email", 0);
    std::shared_ptr<TextInput> password = addInput("password", 100);
};

// Enter leaves the focus where it is. A tap beside the inputs takes it away, so "lost" reaches
// neither, and a disabled input gets no focus from a tap. The password shows one dot per
// character, though its second one is two bytes long, and text() still returns what was typed.
TEST_F(TextInputTest, OneInputAtATimeGetsTheKeys)
{
    password->setDisplayAsPassword(true);
    screen.tap("email");
    screen.type("a@b");
    screen.tap("password");
    screen.type("pä");
    screen.press(Key::Enter);
    email->setFocus();
    screen.tapAt({600, 600});
    screen.type("lost");
    email->setEnabled(false);
    screen.tap("email");

    EXPECT_THAT(events, ElementsAre("email focusIn", "email focusOut", "password focusIn", "password enter",
                                    "password focusOut", "email focusIn", "email focusOut"));
    EXPECT_THAT(screen.texts(), ElementsAre("a@b", "••"));
    EXPECT_EQ(password->text(), "pä");
}

// The line feed is dropped. Right and Delete do nothing at the end, nor do Left and Backspace at
// the start. Backspace removes the whole emoji and Delete the first letter, which leaves "éz"; the
// tap at the left edge then puts the caret before it.
TEST_F(TextInputTest, EditsWholeCharacters)
{
    screen.tap("email");
    screen.type("Жé\n😀z");
    for (const Key key : {Key::Right, Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Left, Key::Backspace,
                          Key::Delete, Key::End}) {
        screen.press(key);
    }
    screen.type("!");
    screen.tapAt({1, 10});
    screen.type("¿");
    EXPECT_EQ(email->text(), "¿éz!");
}

TEST_F(TextInputTest, ALongTextShowsItsEndWhileItIsTypedAndItsStartAfterwards)
{
    screen.tap("email");
    screen.type("start" + std::string(200, 'm') + "end");
    EXPECT_THAT(screen.text("email"), testing::MatchesRegex("m{3,15}end"));
    email->clearFocus();
    EXPECT_THAT(screen.text("email"), testing::StartsWith("startm"));
}

// Removal from the stage reports focusOut, but disposing of the form inside the ENTER handler adds
// no event for the password. The fixture's pointers keep both inputs readable afterwards.
TEST_F(TextInputTest, LeavingTheStageEndsEditingButDisposalIsSilent)
{
    email->setFocus();
    email->removeFromParent();
    password->setFocus();
    password->on(TextInput::ENTER, owner, [this] { form->dispose(); });
    screen.press(Key::Enter);
    screen.type("lost");
    EXPECT_THAT(events, ElementsAre("email focusIn", "email focusOut", "password focusIn", "password enter"));
    EXPECT_EQ(email->text() + password->text(), "");
}

}
}
