/*
 * Puts single panel parts on a bare layer and checks what they draw and say as game time advances:
 * animated numbers, the balance and bonus bank panels, the feedback banner, the loading tiles and
 * a chapter heading. The tests change a part through its own methods, advance the game past or
 * into an animation, and then read nodes by name or path. Many expectations depend on the exact
 * spans between the calls, so a changed animation length shows up here.
 */
#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/luckyDials/LDGameConfig.hpp"
#include "gamemodule/games/luckyDials/playerFeedback/LDPlayerFeedbackComponent.hpp"
#include "games/slots/controlpanel/BalancePanel.hpp"
#include "games/slots/controlpanel/BonusBankPanel.hpp"
#include "games/slots/leaderboard/GizmoInLoader.hpp"
#include "games/trellion/social/ChapteredList.hpp"
#include "tests/support/scenario/PartsScenario.hpp"

namespace reelhaven {
namespace {

using testing::ElementsAre;
using PanelParts = testing_support::PartsScenario;

constexpr Font FONT = RHFonts::AVENIR_NEXT_CONDENSED_COMMON;

// Lists the texture names in child order. The cast to a reference throws std::bad_cast for a child
// that isn't an Image, so this works for numbers built from pictures alone.
std::vector<std::string> picturesIn(const AnimatedNumber& number)
{
    std::vector<std::string> names;
    for (const engine::NodePtr& child : number.children()) {
        names.push_back(dynamic_cast<engine::Image&>(*child).texture()->name);
    }
    return names;
}

TEST_F(PanelParts, ANumberDrawsTheCharactersThatItHasPicturesForAboutItsPosition)
{
    const auto number = layer->add<AnimatedNumber>(AnimatedNumber::RH_YELLOW);
    number->setTextWithoutAnimation("X2,");
    const double width = number->finalWidth();
    // The small x gets the same picture as the capital one, while the space, the é and the
    // question mark have none and are dropped. They leave no gap either: the width equals that of
    // "X2,".
    number->setTextWithoutAnimation("x é2?,");
    EXPECT_THAT(picturesIn(*number), ElementsAre("rh_times_yellow", "rh_2_yellow", "rh_coma_yellow"));
    EXPECT_EQ(number->finalWidth(), width);

    number->applyScale(0.5);
    // A numeric value is grouped by thousands, -1234 becoming "-1,234", while a string is shown as
    // it was given. The centre stays at 0 despite the scale of 0.5.
    number->changeValue(-1234);
    EXPECT_EQ(number->shownText(), "-1,234");
    EXPECT_NEAR(number->bounds().center().x, 0, 1e-9);
    number->changeValue("1234");
    EXPECT_EQ(number->shownText(), "1234");

    // An empty text leaves a width of 0, and the animation resets the scale of 0.5 set above to 1.
    number->animateInAndStay("", 1);
    EXPECT_EQ(number->finalWidth(), 0);
    EXPECT_EQ(number->scaleX(), 1);
}

TEST_F(PanelParts, AFadingNumberGoesWithItsLastCharacterAndAStayingOneComesToRest)
{
    const auto fading = layer->add<AnimatedNumber>(AnimatedNumber::RH_BLUE);
    const auto staying = layer->add<AnimatedNumber>(AnimatedNumber::RH_BLUE);
    fading->animateInAndFade("+50", true);
    staying->animateInAndStay("7", 0.2);

    // The two checks enclose the end of the fade: the number is still there after 1.75 s and
    // disposed of by 1.85 s.
    game.advance(1.75s);
    EXPECT_FALSE(fading->disposed());
    game.advance(0.1s);
    EXPECT_TRUE(fading->disposed());
    const engine::Node& seven = *staying->childAt(0);
    EXPECT_THAT((std::array{seven.y(), seven.scaleX(), seven.alpha()}), ElementsAre(0, 1, 1));
}

TEST_F(PanelParts, TheBalanceCountsUpOnlyToGainsSinceItWasLastShown)
{
    const auto panel = layer->add<BalancePanel>(FONT, AnimatedNumber::RH_YELLOW);
    panel->updateDisplay();
    EXPECT_TRUE(game.shows("balanceLoading"));

    // The fraction is cut off, not rounded: 1000.9 reads "1,000".
    panel->setBalance(1000.9, true);
    EXPECT_EQ(game.text("balancePanel"), "1,000");
    EXPECT_FALSE(game.shows("balanceLoading"));

    // Passing false stores the balance without showing it. The gain is therefore counted from the
    // 1,000 last shown and skips the 1,200 in between: 2,500 - 1,000 = 1,500.
    panel->setBalance(1200, false);
    panel->setBalance(2500, false);
    EXPECT_EQ(game.text("balancePanel"), "1,000");
    panel->updateDisplay();
    game.advance(0.1s);
    EXPECT_EQ(game.text("gain"), "+1,500");
    // After 0.1 s the count is still on its way, so the value lies strictly between both ends.
    EXPECT_THAT(panel->displayValue(), testing::AllOf(testing::Gt(1000), testing::Lt(2500)));

    panel->setBalance(2400, true);
    game.advance(2s);
    EXPECT_EQ(game.text("balancePanel"), "2,400");
}

TEST_F(PanelParts, TheBonusBankShowsOneDecimalAndExplainsItselfForAWhile)
{
    const auto panel = layer->add<BonusBankPanel>(FONT, AnimatedNumber::RH_BLUE);
    panel->setTooltipContent("Wheels fill it");
    panel->setBonusBank(1212.25, true);
    // Not-a-number must leave the earlier value alone: two seconds later the panel still shows
    // 1212.25, rounded to "1,212.3".
    panel->setBonusBank(engine::NOT_A_NUMBER);
    game.advance(2s);
    EXPECT_EQ(game.text("bonusBankPanel"), "1,212.3");
    panel->setBonusBank(1212.65, true);
    EXPECT_EQ(game.text("gain"), "+0.4");

    game.tap("bonusBankPanel");
    // Together these spans pin the tooltip's life: it is there 3 s after the tap and gone at 3.4
    // s.
    game.advance(3s);
    EXPECT_TRUE(game.showsText("Wheels fill it"));
    game.advance(0.4s);
    EXPECT_FALSE(game.shows("bonusBankTooltip"));
}

TEST_F(PanelParts, ASecondMessageReplacesTheBannersAndLeavesWithTheFirst)
{
    const auto feedback = layer->add<LDPlayerFeedbackComponent>(LDGameConfig());
    feedback->showNotificationMessage("ONE", "first", "Ultimo", "Ultimo", "msg_header_overlay_starplayer");
    game.advance(2s);
    EXPECT_EQ(pictureOf("banner/logo_image"), "msg_header_ultimo");
    EXPECT_EQ(pictureOf("banner/background_image"), "msg_bg_colour_ultimo");
    EXPECT_TRUE(game.shows("banner/logo_overlay_image"));

    feedback->showNotificationMessage("TWO", "second", "RH");
    game.advance(2s);
    // Both texts of the banner occur twice, and no "ONE" remains, so the second message has taken
    // over the existing banner instead of adding another.
    EXPECT_THAT(game.texts("banner"), ElementsAre("TWO", "TWO", "second", "second"));
    EXPECT_EQ(pictureOf("banner/background_image"), "msg_bg_colour_rh");
    EXPECT_FALSE(game.shows("banner/logo_overlay_image"));
    // This is 4.5 s after the first message but just 2.5 s after the second, so a replacement
    // doesn't prolong the banner's stay.
    game.advance(0.5s);
    EXPECT_FALSE(game.shows("banner"));
}

TEST_F(PanelParts, OnlyTheOwnLoadingTileNamesItsPlayerBeforeTheSearchStops)
{
    layer->setPosition(200, 200);
    const auto own = layer->add<GizmoInLoader>(true);
    const auto other = layer->add<GizmoInLoader>();
    // Tiles show the first name with one capital: "ada lovelace" becomes "Ada" and "GRACE" becomes
    // "Grace".
    own->setPlayerData(server.player().id, "ada lovelace");
    other->setPlayerData("7", "GRACE");
    own->startLoogingForPlayerAnimation(1);
    other->startLoogingForPlayerAnimation(1);
    game.advance(1s);
    EXPECT_THAT(game.texts(), ElementsAre("Ada"));

    // Stopping the search is what reveals the other player's name; until then the tile built
    // without the flag stays nameless.
    other->stopLookingForPlayerAnimation();
    game.advance(1s);
    EXPECT_THAT(game.texts(), ElementsAre("Ada", "Grace"));
}

TEST_F(PanelParts, AChapterNamesItsSectionAtTheTopLeftOfItsBand)
{
    layer->add<Chapter>("ONLINE PLAYERS");
    const engine::Node& label = game.node("chapter/label");
    EXPECT_EQ(label.x(), 5);
    EXPECT_EQ(label.y(), 2);
    EXPECT_EQ(game.text("chapter/label"), "ONLINE PLAYERS");
}
}
}
