/*
 * Runs the display components, the asset and animation loaders, the sound switch and the avatar
 * cache inside a started game. The fixture puts components on the stage's overlay, where the
 * game's helpers find them by layer name, or by a slash-separated path for inner parts. Time
 * passes when a test advances it, so loads and animations are checked at chosen moments. The
 * loaders, the platform configuration and the sound manager are reached through static calls, so a
 * test works on whatever the game's start and its own earlier steps left there, and the order of
 * its steps matters.
 */
#include "engine/display/TextureAtlas.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHAnimationManager.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/components/Alphabet.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/components/SpriteWithDescriptor.hpp"
#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/ResourceManagerForWeb.hpp"
#include "games/trellion/social/SocialTab.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "games/trellion/spriter/AnimationManager.hpp"
#include "infrastructure/services/Services.hpp"
#include "tests/support/scenario/Scenario.hpp"

#include <algorithm>
#include <set>
#include <tuple>

namespace reelhaven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Components on top of the running game, which provides their pictures.
struct ComponentScenario : testing_support::Scenario {
    ComponentScenario() { game.start(); }

    static engine::Sprite& top() { return engine::Stage::current().overlay(); }

    // Returns a reference although the local pointer ends with the call, so the sprite lives on
    // through the overlay that holds it. The reference is good as long as the sprite stays there.
    static SpriteWithDescriptor& show(std::initializer_list<DescriptorLayer> layers)
    {
        const auto view = top().add<SpriteWithDescriptor>();
        view->buildWithDescriptor(layers);
        return *view;
    }
};

TEST_F(ComponentScenario, RecordsBuildTheirKindsWithTheirKeysOrNothing)
{
    // Announced before the build, since the missing picture is logged while the records are being
    // built.
    log.expectError("Missing picture: nowhere");
    const auto& view = show({
        {.layerName = "line",
         .type = TYPE_TEXT,
         .x = 5,
         .width = 300.9,
         .height = 50,
         .text = T(Language::LOADING),
         .fontSize = 22},
        {.layerName = "cross", .type = TYPE_IMAGE, .assetName = "old/close_cross", .width = 128, .alignPivot = true},
        {.layerName = "black", .type = TYPE_IMAGE, .assetName = "black_rectangle", .width = 30, .height = 20},
        {.layerName = "ok",
         .type = TYPE_BUTTON,
         .assetName = "green",
         .width = 200,
         .height = 80,
         .text = "OK",
         .addHorizontalPadding = {{60, 10}}},
        {.layerName = "frame", .type = TYPE_FRAME},
        {.layerName = "lost", .type = TYPE_IMAGE, .assetName = "nowhere"},
        {.layerName = "strange", .type = "strange"},
    });
    // Seven records give four children: the frame, the image without a picture and the unknown
    // type add nothing, and none of them stops the records around it from being built.
    EXPECT_EQ(view.numChildren(), 4);
    EXPECT_EQ(game.text("line"), "Loading #1 multiplayer slots");
    // A fractional width is cut, not rounded: 300.9 becomes 300.
    EXPECT_EQ(view.component<TextFieldOrvane>("line").designedWidth(), 300);
    // The record gives a width of 128 and no height, which comes out as 64. With alignPivot the
    // origin lies in the middle, so the bounds begin at -128/2 and -64/2. The next picture has no
    // alignPivot and begins at 0, 0.
    EXPECT_EQ(view.component("cross").bounds(), (engine::Rectangle{-64, -32, 128, 64}));
    EXPECT_EQ(view.component("black").bounds(), (engine::Rectangle{0, 0, 30, 20}));
    // The first number of the horizontal padding is the left one, so the label begins at 60 and
    // not at 10.
    EXPECT_EQ(view.component<ButtonOrvane>("ok").textX(), 60);
    // Asking for a layer as the wrong kind with getComponent gives an empty result, while
    // component throws for a name that was never built.
    EXPECT_FALSE(view.getComponent<ButtonOrvane>("line"));
    EXPECT_THROW(view.component("lost"), engine::Error);
}

// Needs no running game, because merging works on plain records alone.
TEST(Descriptor, AnOverlayRemovesInsertsMergesAndAppends)
{
    constexpr DescriptorLayer BASE[]{{.layerName = "a", .x = 1, .y = 2}, {.layerName = "b"}, {.layerName = "c"}};
    constexpr DescriptorLayer OVERLAY[]{
        {.layerName = "z"},         {.layerName = "d", .after = "a"},  {.layerName = "e", .after = "a"},
        {.layerName = "a", .y = 7}, {.layerName = "f", .before = "c"}, {.layerName = "b", .remove = true},
    };
    const auto merged = SpriteWithDescriptor::overlayDescriptors(BASE, OVERLAY);
    std::string order;
    for (const DescriptorLayer& layer : merged) {
        order += layer.layerName;
    }
    // Both d and e ask to follow a, and they keep the overlay's own order, giving a, d, e. Then b
    // is gone, f stands before c, and z, which names no neighbour, goes to the end although it
    // comes first in the overlay.
    EXPECT_EQ(order, "adefcz");
    // Merging goes field by field: the overlay's record for a sets y alone, so y turns from 2 to 7
    // and x keeps its 1.
    EXPECT_EQ(merged[0].x, 1);
    EXPECT_EQ(merged[0].y, 7);
    // An empty base has no layer for the overlay to insert beside or remove, and that is an error
    // instead of being passed over.
    EXPECT_THROW(SpriteWithDescriptor::overlayDescriptors({}, OVERLAY), engine::Error);
}

// The pairs show that a style is not matched by a single word in it: "button_red_close" gives the
// cross, but "close_orange" an orange button, and in "green blue_box" the box wins over the green.
TEST_F(ComponentScenario, AButtonsStyleChoosesItsPicture)
{
    const std::pair<const char*, const char*> cases[]{
        {"", "button_green"},
        {"button_red_close", "close_cross"},
        {"close_orange", "button_orange"},
        {"tickBox_pink", "tickbox_pink"},
        {"loading_dots", "loading_dots"},
        {"green blue_box", "blue_box"},
        {"blank", "blank_transparent"},
    };
    for (const auto& [style, texture] : cases) {
        const ButtonPtr button = Services::componentFactory().getButton(100, 60, "pink");
        button->setText("Label");
        button->setButtonColor(style);
        // The face is child 0 and the label child 1. A third child would mean that the new face
        // had been added on top of the old one instead of replacing it.
        ASSERT_EQ(button->content().numChildren(), 2) << style;
        EXPECT_EQ(dynamic_cast<engine::Image&>(*button->content().childAt(0)).texture()->name, texture);
    }

    // A switch's colour is set on a button without a label, which then has one, empty, over its only face.
    const ButtonPtr button = Services::componentFactory().getButton(100, 60, "green");
    button->setButtonColor("green");
    // The second colour has to replace the face set by the first, so the count below stays at two.
    button->setButtonColor("orange");
    ASSERT_EQ(button->content().numChildren(), 2);
    EXPECT_EQ(dynamic_cast<engine::Image&>(*button->content().childAt(0)).texture()->name, "button_orange");
    EXPECT_EQ(button->text(), "");
    EXPECT_TRUE(dynamic_cast<TextFieldOrvane&>(*button->content().childAt(1)).autoScale());
}

// The button covers 100 to 160 on both axes, and its touch padding of 30 lets a touch begin from
// 70 on.
TEST_F(ComponentScenario, AButtonTriggersUnlessItIsDraggedFarOrDisabled)
{
    auto& button = show({{.layerName = "ok",
                          .type = TYPE_BUTTON,
                          .assetName = "green",
                          .x = 100,
                          .y = 100,
                          .width = 60,
                          .height = 60,
                          .touchPadding = 30}})
                       .component<ButtonOrvane>("ok");
    int triggers = 0;
    button.on(engine::TRIGGERED, owner, [&] { ++triggers; });

    // The limit for a drag lies between 79 and 81: this one still triggers, the later one of 81
    // does not.
    game.drag("ok", {79, 0});
    // The point 75, 75 is outside the picture but inside the padding, so it counts as the second
    // trigger.
    game.tapAt({75, 75});
    EXPECT_EQ(triggers, 2);
    game.drag("ok", {81, 0});

    engine::Stage::current().beginTouch({130, 130});
    // A press shrinks the content and not the button itself.
    EXPECT_EQ(button.content().scaleX(), 0.9);
    // Disabling in the middle of a press has to undo the press as well: lifting the finger
    // triggers nothing, and the content returns to its full scale while the button turns paler.
    button.setEnabled(false);
    engine::Stage::current().endTouch({130, 130});
    game.tapAt({130, 130});
    EXPECT_EQ(triggers, 2);
    EXPECT_EQ(button.content().scaleX(), 1);
    EXPECT_EQ(button.alpha(), 0.6);
}

TEST_F(ComponentScenario, AnAssetsPathComesFromItsKindAndThePlatformNamedExactly)
{
    // Joins the two steps of a path: the assets manager builds it from name and kind, and the
    // resource manager turns that into the place to load from.
    const auto pathOf = [](std::string_view name, std::string_view kind) {
        return ResourceManagerForWeb().getResource(AssetsManager::getGamePath(name, kind));
    };
    EXPECT_EQ(pathOf("common", AssetsManager::TEXTURES), "assets/textures/common.atf");
    EXPECT_EQ(pathOf("common", AssetsManager::DATA_FORMAT), "assets/dataFormat/common.xml");
    EXPECT_EQ(pathOf("gummy_fall/capsule", AssetsManager::ANIMATIONS), "assets/animations/gummy_fall/capsule.bin");
    // A kind without an extension of its own serves as the folder and leaves the name bare.
    EXPECT_EQ(pathOf("common", "sounds"), "assets/sounds/common");

    // The platform is compared with its case: "IOS" takes png textures, while "ios" below gets
    // atf. The game's name decides the place: SLOTS stays with the local assets folder, and
    // BLACKJACK goes below the given base, in a folder with its name in lower case.
    RHAssetsManager::configure("https://example.com/client-content/", "SLOTS", "IOS");
    EXPECT_EQ(pathOf("common", AssetsManager::TEXTURES), "assets/textures/common.png");
    RHAssetsManager::configure("https://example.com/client-content/", "BLACKJACK", "ios");
    EXPECT_EQ(pathOf("common", AssetsManager::TEXTURES),
              "https://example.com/client-content/games/blackjack/assets/textures/common.atf");
    // The configuration is set by a static call and stays in force after this test, so it must not
    // be left at another game or platform.
    RHAssetsManager::configure("", "SLOTS", "ANDROID");

    // One doubled slash is taken out, the one after the first "client-content"; the second stays
    // as it is.
    EXPECT_EQ(ResourceManagerForWeb().getResource("a/client-content//b/client-content//c"),
              "a/client-content/b/client-content//c");
}

TEST_F(ComponentScenario, AnAtlasLoadedTwiceAnswersFromTheFirstGroupAndGoesWithEveryCopy)
{
    const auto lobby = AssetsManager::getTextureAtlas("lobby");
    int loaded = 0;
    // The lobby atlas is already loaded, and here it comes again in a second group beside
    // reels_GF. The callback runs once for the group, not once for each atlas.
    AssetsManager::loadTextureAtlases({"reels_GF", "lobby"}, owner, [&] { ++loaded; });
    game.advance(1s);
    ASSERT_EQ(loaded, 1);
    EXPECT_EQ(AssetsManager::getTextureAtlas("lobby"), lobby);
    EXPECT_TRUE(AssetsManager::getTextureAtlas("reels_GF"));

    // Disposing by one name takes away every group that holds it. So reels_GF goes too, because it
    // was loaded together with the second lobby copy, while common stays.
    AssetsManager::disposeAssetManager("lobby");
    EXPECT_FALSE(AssetsManager::getTextureAtlas("lobby"));
    EXPECT_FALSE(AssetsManager::getTextureAtlas("reels_GF"));
    EXPECT_TRUE(AssetsManager::getTextureAtlas("common"));
}

TEST_F(ComponentScenario, APictureInATextKeepsItsColoursAndALetterOutsideTheFontComesFromTheDevicesFont)
{
    const auto field = engine::make<TextFieldOrvane>(RHFonts::AVENIR_NEXT_CONDENSED_REELS_CQ);
    field->setMonospaceNumbers(true);
    field->setColor(0xFF0000);
    // Eight characters or pictures go in and five images come out: the 1, the star, the Chinese
    // letter, the ~ and the 2. The three between the Chinese letter and the ~ leave no child at
    // all, so the indexes below count images and not characters.
    field->setText("1{asset:fx_star}\u4E2D\u00A8\U0001F600\u0085~2");
    std::vector<engine::Color> colors;
    std::vector<double> heights;
    for (const engine::NodePtr& glyph : field->children()) {
        // The cast to a reference throws if a child is anything but an image.
        colors.push_back(dynamic_cast<engine::Image&>(*glyph).color());
        heights.push_back(glyph->height());
    }
    // The Chinese letter stands in the row as high as the font's own; a stray marker, a pair and a control stay blank.
    EXPECT_THAT(colors, ElementsAre(0xFF0000, engine::WHITE, 0xFF0000, 0xFF0000, 0xFF0000));
    ASSERT_EQ(heights.size(), 5U);
    EXPECT_DOUBLE_EQ(heights[2], heights[0]);
}

TEST_F(ComponentScenario, ALetterFromTheDevicesFontTakesTheMeasuresOfTheFontInUse)
{
    AssetsManager::loadTextureAtlases({"reels_CQ"}, owner, {});
    game.advance(1s);
    const auto field = engine::make<TextFieldOrvane>(RHFonts::AVENIR_NEXT_CONDENSED_COMMON, 500, 200, 40);
    field->setText("H\u4E2D");
    // The font changes after the text was set, so the row has to be laid out again, with the
    // device's letter too. If that letter kept the measures of the first font, its height would
    // differ from that of the H.
    field->setFont(RHFonts::MYRIAD_HEBREW);
    ASSERT_EQ(field->numChildren(), 2);
    EXPECT_DOUBLE_EQ(field->childAt(1)->height(), field->childAt(0)->height());
}

TEST_F(ComponentScenario, APasswordBoxShowsItsPlaceholderOnlyWhileEmptyAndLeftAlone)
{
    auto& box =
        show({{.layerName = "box", .type = TYPE_TEXTBOX, .width = 400, .height = 50, .defaultText = "Password"}})
            .component<TextBox>("box");
    box.setDisplayAsPassword(true);
    // The placeholder is readable even in password mode, and it is shown without being the box's
    // own text.
    EXPECT_EQ(game.text("box"), "Password");
    EXPECT_EQ(box.text(), "");

    game.tap("box");
    // Enter on a box with nothing in it and no function set does no harm: the typing that follows
    // still reaches the box.
    game.press(engine::Key::Enter);
    // The typed word equals the placeholder on purpose of the check below, which fails both if the
    // entry were shown unmasked and if the placeholder stayed.
    game.type("Password");
    EXPECT_FALSE(game.showsText("Password"));

    std::string entered;
    box.setOnEnterFunction(owner, [&] {
        // The text is copied before the box is emptied from inside its own callback. Emptying it
        // brings the placeholder back.
        entered = box.text();
        box.setText("");
    });
    game.press(engine::Key::Enter);
    EXPECT_EQ(entered, "Password");
    EXPECT_EQ(game.text("box"), "Password");
    EXPECT_EQ(box.text(), "");
}

TEST_F(ComponentScenario, TheAlphabetReportsALetterOrNoneForAll)
{
    std::vector<std::string> letters;
    // The listener sits on the view that holds the alphabet, so the event has to travel up from
    // the component to its parent.
    show({{.layerName = "abc", .type = TYPE_ALPHABET, .width = 1000, .height = 40}})
        .on(Alphabet::LETTER_SELECTED, owner, [&](const std::string& letter) { letters.push_back(letter); });
    game.tap("abc/Q");
    game.tap("abc/ALL");
    EXPECT_THAT(letters, ElementsAre("Q", ""));
}

TEST_F(ComponentScenario, AnAnimationEndsOnceAtItsSpeedOrLoopsUntilItLeavesTheStage)
{
    const AnimationPtr player = top().add<Animation>("social_wait_ring", 0.5);
    int completions = 0;
    player->whenComplete(owner, [&] { ++completions; });
    player->playByIndex(0);
    // One run of this animation takes 0.9 s, so at a speed of 0.5 it ends after 1.8 s: not yet at
    // 1.75 s, but with the next 0.05 s.
    game.advance(1.75s);
    EXPECT_EQ(completions, 0);
    game.advance(0.05s);
    EXPECT_EQ(completions, 1);

    player->setLooping(true);
    player->setPlaySpeed(1);
    player->playByName("main");
    game.advance(0.3s);
    const double turn = player->childAt(0)->rotation();
    // After 0.3 s of 0.9 s the ring has made a third of a turn, -2π/3 or about -2.094. Another 0.9
    // s is one whole loop and brings it back to the same angle.
    EXPECT_NEAR(turn, -2.094, 0.01);
    game.advance(0.9s);
    EXPECT_NEAR(player->childAt(0)->rotation(), turn, 0.01);

    // Leaving the stage stops the loop for good, and coming back does not resume it. With looping
    // off, a player that still ran would complete within the 2 s and raise the count to 2.
    player->removeFromParent();
    top().addChild(player);
    player->setLooping(false);
    game.advance(2s);
    EXPECT_NEAR(player->childAt(0)->rotation(), turn, 0.01);
    EXPECT_EQ(completions, 1);
}

TEST_F(ComponentScenario, AnAnimationFileIsTriedThreeTimesAndThenLeftOut)
{
    log.expectError("Cannot load animation: ");
    log.expectError("Missing animation file! fileName=damaged, index=0");
    // This file exists but cannot be unpacked, while "absent" does not exist at all. Both ways of
    // failing are tried equally often.
    runtime.package.setFile("assets/animations/damaged.bin", "no zlib stream");
    int completions = 0;
    // The second call comes before this load can finish and takes its place, so this callback
    // never runs. If it did, the count would be 101 instead of 1.
    AnimationManager::loadAnimations({"social_tabfx"}, owner, [&] { completions += 100; });
    // The callback comes even though two of the three files fail, and the good one is usable
    // afterwards.
    AnimationManager::loadAnimations({"absent", "damaged", "icon_shine"}, owner, [&] { ++completions; });
    game.advance(1s);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(std::ranges::count(runtime.package.requested(), "assets/animations/absent.bin"), 3);
    EXPECT_EQ(std::ranges::count(runtime.package.requested(), "assets/animations/damaged.bin"), 3);
    EXPECT_TRUE(AnimationManager::getAnimationData("icon_shine"));
    EXPECT_FALSE(AnimationManager::getAnimationData("social_chipwin"));
    // Playing an animation whose file was left out logs the second expected error and does not
    // throw.
    Animation::getAnimation("damaged")->playByIndex(0);
}

TEST_F(ComponentScenario, EachScreenLoadsItsOwnAnimationsOnceAndForgetsTheOthers)
{
    using Loader = void (*)(engine::Lifetime&, std::function<void()>);
    // Each row holds a loader, the number of files it requests and one file that it must have
    // loaded.
    const std::tuple<Loader, std::size_t, std::string_view> screens[]{
        {RHAnimationManager::createLobbyAnimations, 6, "social_tabfx"},
        {RHAnimationManager::createLuckyDialsAnimations, 43, "coin_glint"},
        {RHAnimationManager::createCarnivalLoopsAnimations, 55, "carnival_wheel"},
        {RHAnimationManager::createGummyFallAnimations, 39, "gummy_fall/capsule"},
        {RHAnimationManager::createCavernQuestAnimations, 47, "cavern_quest/bonus/chalis"},
    };
    std::set<std::string> everyFile;
    for (const auto& [load, count, own] : screens) {
        // The list of requests keeps growing, so each screen's share is what comes after this
        // mark.
        const std::size_t before = runtime.package.requested().size();
        bool loaded = false;
        load(owner, [&] { loaded = true; });
        game.advance(1s);
        ASSERT_TRUE(loaded) << own;
        const std::vector<std::string> requested(runtime.package.requested().begin() + before,
                                                 runtime.package.requested().end());
        // The distinct names and the requests both equal the count, so no file is requested twice
        // within one screen.
        EXPECT_EQ(std::set(requested.begin(), requested.end()).size(), count) << own;
        EXPECT_EQ(requested.size(), count) << own;
        everyFile.insert(requested.begin(), requested.end());
        EXPECT_TRUE(AnimationManager::getAnimationData(own));
        // The count of 6 marks the lobby's row. After any later loader the lobby's icon_shine must
        // be gone.
        EXPECT_EQ(AnimationManager::getAnimationData("icon_shine") != nullptr, count == 6) << own;
    }
    // The five counts add up to 190 requests for 114 different files. The other 76 are files that
    // several screens use and that each of them requests anew.
    EXPECT_EQ(everyFile.size(), 114);
}

TEST_F(ComponentScenario, AScreenThatIsKeptFindsItsOwnAnimationsUntilItEnds)
{
    RHAnimationManager::createCavernQuestAnimations(owner, [] {});
    game.advance(1s);
    engine::Lifetime machine;
    // Covers what is loaded at this moment, so it has to come after the machine's load and before
    // the lobby's, which would otherwise replace those files.
    AnimationManager::keepLoadedFilesWhile(machine);
    RHAnimationManager::createLobbyAnimations(owner, [] {});
    game.advance(1s);
    EXPECT_TRUE(AnimationManager::getAnimationData("cavern_quest/map"));
    EXPECT_TRUE(AnimationManager::getAnimationData("icon_shine"));

    // Ending the lifetime drops the kept files at once and leaves the lobby's alone.
    machine.end();
    EXPECT_FALSE(AnimationManager::getAnimationData("cavern_quest/map"));
    EXPECT_TRUE(AnimationManager::getAnimationData("icon_shine"));

    // The lobby was not kept, so the next machine's list replaces it as before.
    RHAnimationManager::createGummyFallAnimations(owner, [] {});
    game.advance(1s);
    EXPECT_FALSE(AnimationManager::getAnimationData("icon_shine"));
    EXPECT_TRUE(AnimationManager::getAnimationData("gummy_fall/capsule"));
}

TEST_F(ComponentScenario, ASideTabGlowsOnlyIfItsGlowWasLoadedWhenTheTabWasMade)
{
    // An animation made without its file has no children, so a tab glows if its first animation
    // child has some.
    const auto glowing = [](const SocialTab& tab) {
        const auto glow = std::ranges::find_if(
            tab.children(), [](const engine::NodePtr& child) { return dynamic_cast<const Animation*>(child.get()); });
        return glow != tab.children().end() && !static_cast<const Animation&>(**glow).children().empty();
    };
    // A machine's tab, made while the machine's files are loaded, and the lobby's files loaded before it goes.
    RHAnimationManager::createLuckyDialsAnimations(owner, [] {});
    game.advance(1s);
    // This tab's animation is made without the lobby's files and is not filled in when they
    // arrive.
    const auto atMachine = top().add<SocialTab>(SocialTab::GIFT);
    RHAnimationManager::createLobbyAnimations(owner, [] {});
    game.advance(1s);
    const auto inLobby = top().add<SocialTab>(SocialTab::GIFT);

    // Both counters rise after the lobby's files are in, so the moment when each tab was made is
    // the one difference between them.
    atMachine->updateCounter(1);
    inLobby->updateCounter(1);

    EXPECT_FALSE(glowing(*atMachine));
    EXPECT_TRUE(glowing(*inLobby));
}

TEST_F(ComponentScenario, OneSwitchSilencesMusicAndEffectsAndOutlastsTheRun)
{
    SoundManager::getInstance().playSound(RHSoundManager::REELS_SPIN_LOOP, 1, 99);
    // A loop that is asked for again while it plays is not started a second time, so it is listed
    // once below.
    SoundManager::getInstance().playSound(RHSoundManager::REELS_SPIN_LOOP, 1, 99);
    SoundManager::getInstance().setSoundsEnabled(false);
    // Asked for with the switch off, the click never starts. The loop from before stays listed.
    SoundManager::getInstance().playSound(RHSoundManager::SPIN_CLICK);
    EXPECT_THAT(runtime.audio.playing(), ElementsAre("ReelsSpinLoop"));

    game.restart();
    EXPECT_THAT(runtime.audio.playing(), IsEmpty());
    // The switch was still off after the restart, so no music had begun; turning it on starts the
    // lobby's.
    SoundManager::getInstance().setSoundsEnabled(true);
    EXPECT_THAT(runtime.audio.playing(), ElementsAre("LobbyMusic"));
    log.allowErrors("not at a table");
    // Leaving the foreground mutes through the global volume, and returning restores it.
    game.deactivate();
    EXPECT_EQ(runtime.audio.globalVolume(), 0);
    game.activate();
    EXPECT_EQ(runtime.audio.globalVolume(), 1);
}

TEST_F(ComponentScenario, AnAvatarIsRequestedOnceUntilItIsUpdatedOrTheCacheIsReset)
{
    AvatarHandler& avatars = AvatarHandler::getInstance();
    const auto first = avatars.add("7");
    EXPECT_EQ(avatars.add("7"), first);
    // An update makes a new request even though one is known, and the earlier promise still
    // resolves, so nobody who waits for it is left hanging.
    const auto updated = avatars.update("7");
    EXPECT_NE(updated, first);
    game.advance(1s);
    EXPECT_EQ(first.status(), engine::PromiseStatus::Resolved);
    EXPECT_EQ(updated.status(), engine::PromiseStatus::Resolved);

    const auto underWay = avatars.add("8");
    // The reset aborts the request still under way and forgets the finished ones, so asking for
    // "7" afterwards gives a new promise.
    avatars.resetOnTextureLoss();
    game.advance(1s);
    EXPECT_EQ(underWay.status(), engine::PromiseStatus::Aborted);
    EXPECT_NE(avatars.add("7"), updated);
}

}
}
