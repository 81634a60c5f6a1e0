#include "engine/controls/ScrollContainer.hpp"
#include "gamemodule/components/ChangeAvatarItem.hpp"
#include "gamemodule/popups/RHPlayerProfileInGamePopup.hpp"
#include "gamemodule/popups/RHPlayerProfileInLobbyPopup.hpp"
#include "games/slots/leaderboard/GizmoAvatar.hpp"
#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/popups/EnterEmail.hpp"
#include "games/trellion/popups/OrvaneLoginErrorPopup.hpp"
#include "games/trellion/popups/PlayerProfilePopup.hpp"
#include "infrastructure/buddy/BuddyRelationshipService.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "sandbox/device/StandInSocialNetwork.hpp"
#include "sandbox/server/accounts/Accounts.hpp"
#include "sandbox/server/players/Level.hpp"
#include "sandbox/server/social/Relationships.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "tests/support/scenario/PopupStage.hpp"

namespace reelhaven {
namespace {

using sandbox::Accounts;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SocialOutcome = sandbox::StandInSocialNetwork::Outcome;
using testing_support::Machine;

constexpr const char* BADGE = "lobby/avatar_component";
constexpr const char* RENAME = "playerProfile/displayName";
constexpr const char* PICTURE = "player/picture";

struct AccountScenario : testing_support::PopupStage {
    void startAtPrompt()
    {
        game.allowGuestPrompt();
        startInLobby();
    }

    void fillIn(std::string_view field, std::string_view text)
    {
        game.tap(field);
        game.press(engine::Key::End);
        for (std::size_t left = game.node<TextBox>(field).text().size(); left > 0; --left) {
            game.press(engine::Key::Backspace);
        }
        game.type(text);
    }

    void submitCredentials(std::string_view password)
    {
        press("button_orvane");
        fillIn("textbox_email", Accounts::DEMO_ADDRESS);
        press("button_next");
        fillIn("textbox_pass", password);
        press("button_submit");
        game.advance(2s);
    }

    /// A refusal is logged, and so is the guest's second registration that follows it.
    void expectRefusal()
    {
        log.expectError("Login error!");
        log.allowErrors("Login failed");
        log.allowErrors("Device already registered");
    }

    /// The picture is not held yet after a conversion, so it joins the strip at its end.
    void chooseFacebookPicture()
    {
        press("picture_ring");
        game.drag("strip", {-3000, 0});
        game.advance(2s);
        press(ChangeAvatarItem::GET_PIC_FROM_FACEBOOK);
    }

    void openProfile()
    {
        game.tap(BADGE);
        game.advance(1s);
    }

    void leaveField()
    {
        game.tapAt(game.node("text_buddies").localToGlobal({}));
        game.advance(0.5s);
    }

    void rename(std::string_view name)
    {
        fillIn("name_field", name);
        leaveField();
    }

    /// Sends each name while those before it still wait. Their answers come in the order of sending, ANSWER_GAP apart,
    /// once all have gone; `nextAnswer` lets the next one come.
    void sendWhileWaiting(const std::vector<std::string>& names)
    {
        const engine::Seconds firstAnswer = engine::now() + SENDING_TIME * static_cast<double>(names.size());
        engine::Seconds answer = firstAnswer;
        for (const std::string& name : names) {
            server.delay(RENAME, answer - engine::now()).once();
            rename(name);
            answer += ANSWER_GAP;
        }
        ASSERT_LT(engine::now(), firstAnswer);
        game.advance(firstAnswer - engine::now() - ANSWER_GAP / 2);
    }

    void nextAnswer() { game.advance(ANSWER_GAP); }

    static constexpr engine::Seconds SENDING_TIME{2};
    static constexpr engine::Seconds ANSWER_GAP{4};

    void chooseAPicture()
    {
        openProfile();
        press("picture_ring");
        press("Female_02");
    }

    /// The conversion, the log-out and the retry's "FACEBOOK" log-in fail once each, and so does each further path.
    void failTheSocialLogIn(std::initializer_list<const char*> furtherPaths)
    {
        startAtPrompt();
        server.player().balance = 2500.75;
        log.expectError("Failed to convert guest account to Facebook account.");
        log.allowErrors("Login failed");
        log.allowErrors("Facebook login failure");
        log.allowErrors("Device already registered");
        for (const char* path : {"guest/convert", "public/logout", "login/SLOTS/ANDROID/FACEBOOK"}) {
            server.fail(path).once();
        }
        for (const char* path : furtherPaths) {
            server.fail(path).once();
        }
        game.tap("button_facebook");
    }

    /// The guest leaves the prompt, keeps its chips and can bet.
    void expectTheGuestPlaysOn()
    {
        press("later");
        EXPECT_EQ(game.text(BADGE), "Guest");
        EXPECT_EQ(game.text("balance_component"), "2,500");
        sitDown();
        game.tap("spinButton");
        game.advance(5s);
        EXPECT_THAT(server.commandWords(), testing::Contains("Bet"));
    }

    sandbox::Player& housePlayer() { return *server.players().housePlayers().front(); }
    sandbox::Player& player(std::string_view id) { return *server.players().find(id); }

    /// Lucky Dials, whose table seats Rosa (101), Marco (102), Whiskers (103), Priya (104, a buddy), Bolt (105) and
    /// Otis (106). The house players sit still, so that no show begins unasked.
    sandbox::Table& table() { return server.module<sandbox::Tables>().tableFor(Machine::LuckyDials); }

    void sitDown()
    {
        table().setHouseSpinning(false);
        game.enter(Machine::LuckyDials);
        game.advance(2s);
        server.forgetRequests();
    }

    void leaveForTheLobby()
    {
        // The lobby's animations replace the machine's while the iris closes, so what starts in that moment goes
        // without.
        log.allowErrors("Missing animation file!");
        game.tap("optionsButton");
        game.advance(0.3s);
        game.tap("lobbyButton");
        game.advanceUntil([this] { return game.shows("lobby") && !game.shows("iris"); });
        game.advance(2s);
    }

    /// Taps the seat gizmo of a player at the table.
    void tapSeatOf(const sandbox::Player& seated, engine::Seconds settling = 1s)
    {
        const sandbox::Seat* place = server.module<sandbox::Tables>().tableOf(seated)->seatOf(seated);
        ASSERT_TRUE(place) << seated.name << " has no seat";
        game.tap("seat" + std::to_string(place->number) + "/frame");
        game.advance(settling);
    }

    std::vector<std::string> communityLines() const
    {
        std::vector<std::string> lines;
        for (const sandbox::Request& request : server.requests("social/send-command")) {
            lines.push_back(request.body);
        }
        return lines;
    }

    template <typename Profile = RHPlayerProfileInGamePopup>
    Profile& openProfileOf(const std::string& playerId)
    {
        popups().closeAllPopups();
        auto& profile = open<Profile>(Type::PLAYER_PROFILE_IN_GAME);
        profile.init(playerId);
        game.advance(SETTLING_TIME);
        return profile;
    }

    bool isEnabled(std::string_view button) const { return game.node<ButtonOrvane>(button).enabled(); }

    int uploads() const
    {
        return static_cast<int>(std::ranges::count(server.requests(PICTURE), "POST", &sandbox::Request::method));
    }

    engine::TexturePtr badgePicture() const { return game.node<GizmoAvatar>("lobby/avatarPicture").texture(); }
};

using AccountScreens = AccountScenario;

TEST_F(AccountScenario, AGuestIsPromptedOnceInEachRun)
{
    startAtPrompt();
    EXPECT_THAT(game.texts("LOGIN_GUEST"), ElementsAre("CONNECT", "EMAIL", "LATER"));
    press("later");
    EXPECT_THAT(stack(), IsEmpty());

    sitDown();
    leaveForTheLobby();
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_TRUE(game.canTap(BADGE));

    game.restart();
    game.waitUntilTappable("LOGIN_GUEST/later");
}

TEST_F(AccountScenario, AnEmailLogInEndsTheDialogueAndThePromptsForGood)
{
    startAtPrompt();
    submitCredentials(Accounts::DEMO_PASSWORD);
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_EQ(game.text(BADGE), Accounts::DEMO_NAME);

    game.restart();
    game.waitUntilTappable(BADGE);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(AccountScenario, ARefusedLogInGivesTheReasonAndCanBeCorrected)
{
    startAtPrompt();
    expectRefusal();
    submitCredentials("guesswork");
    EXPECT_THAT(game.texts("LOGIN_ERROR_POPUP"), ElementsAre("LOGIN FAILED", Accounts::WRONG_CREDENTIALS, "OK"));
    press("buttons");
    EXPECT_FALSE(game.showsText("guesswork"));
    EXPECT_FALSE(log.contains("guesswork"));
    EXPECT_EQ(game.text(BADGE), "Guest");

    fillIn("textbox_pass", Accounts::DEMO_PASSWORD);
    press("button_submit");
    game.advanceUntil([] { return stack().empty(); });
    EXPECT_EQ(Services::playerService().playerName(), Accounts::DEMO_NAME);
}

TEST_F(AccountScenario, ARefusedLogInWhoseGuestCannotLogInAgainAsksToLogInAgainAndTheGuestPlaysOn)
{
    startAtPrompt();
    expectRefusal();
    log.allowErrors("Failed to login as guest.");
    // The device's guest logs in with an address of the game's own.
    server.fail("web-login/login").whenBodyHas("%40SLOTS.x").once();
    submitCredentials("guesswork");
    game.waitUntilTappable("button_confirm");
    EXPECT_TRUE(game.showsText("Your session has expired. Please login again."));

    press("button_confirm");
    game.advance(3s);
    EXPECT_THAT(stack(), testing::Contains("LOGIN_ERROR_POPUP"));
    EXPECT_TRUE(Services::sessionService().sessionActive());
    EXPECT_EQ(game.text(BADGE), "Guest");
}

TEST_F(AccountScenario, ASocialLogInFromTheProfileEndsAfterTheProfileHasClosed)
{
    startInLobby();
    openProfile();
    press("button_facebook");
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_EQ(game.text(BADGE), "Guest");

    game.advance(5s);
    EXPECT_EQ(game.text(BADGE), "Sam");
    EXPECT_THAT(stack(), IsEmpty());
    openProfile();
    EXPECT_FALSE(game.shows("button_facebook") || game.shows("button_email"));

    game.allowGuestPrompt();
    game.restart();
    game.waitUntilTappable(BADGE);
    game.advance(2s);
    EXPECT_THAT(stack(), IsEmpty());

    // A log-in as a member of the social network fetches its picture, so the strip offers it first.
    openProfile();
    press("picture_ring");
    std::vector<std::string> items;
    for (const engine::NodePtr& item : game.node<engine::ScrollContainer>("strip").content().children()) {
        items.push_back(item->name());
    }
    EXPECT_EQ(items.size(), 14U);
    EXPECT_THAT(items, testing::Contains("Robot_02"));
    EXPECT_EQ(items.front(), ChangeAvatarItem::GET_PIC_FROM_FACEBOOK);
}

TEST_F(AccountScenario, ASocialLogInThatFailsAtEveryStepEndsWithTheGuestPlayingOn)
{
    failTheSocialLogIn({});
    game.waitUntilTappable("later");
    game.advance(2s);
    EXPECT_THAT(server.requests("registration/guest/create"), testing::SizeIs(1));
    expectTheGuestPlaysOn();
}

TEST_F(AccountScenario, AGuestWhoseLogInFailsAfterAFailedSocialLogInIsAskedToLogInAgainAndPlaysOn)
{
    log.allowErrors("Failed to login as guest.");
    failTheSocialLogIn({"login/SLOTS/ANDROID/ORVANE"});
    game.waitUntilTappable("button_confirm");
    EXPECT_TRUE(game.showsText("Your session has expired. Please login again."));

    press("button_confirm");
    game.advance(3s);
    expectTheGuestPlaysOn();
}

TEST_F(AccountScenario, AnArrowGoesOneStepBackAndACrossEndsTheDialogue)
{
    startAtPrompt();
    press("button_orvane");
    fillIn("textbox_email", "me@example.com");
    press("button_next");
    press("button_back");
    EXPECT_EQ(game.text("textbox_email"), "me@example.com");
    press("button_back");
    EXPECT_THAT(stack(), ElementsAre("LOGIN_GUEST"));

    press("button_orvane");
    press("button_next");
    press("button_close");
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(AccountScenario, UntouchedFieldsAreSentEmptyAndWithoutTheEmailStepNothingIs)
{
    startInLobby();
    open(Type::ENTER_ORVANE_PLAYER_PASS);
    press("button_submit");
    EXPECT_EQ(server.count("logout"), 0);
    press("button_back");

    expectRefusal();
    open(Type::ENTER_ORVANE_PLAYER_EMAIL);
    press("button_next");
    press("button_submit");
    game.advance(2s);
    const sandbox::Request login = server.requests("web-login").at(0);
    EXPECT_EQ(login.field("email"), "");
    EXPECT_EQ(login.field("password"), "");
}

TEST_F(AccountScenario, APasswordIsResetOnlyAfterAYes)
{
    startInLobby();
    open(Type::ENTER_ORVANE_PLAYER_EMAIL);
    fillIn("textbox_email", Accounts::DEMO_ADDRESS);
    press("button_next");
    game.node("button_forgot").setVisible(true);
    for (const char* answer : {"button_close", "button_tick"}) {
        EXPECT_EQ(server.count("reset-password"), 0);
        press("button_forgot");
        EXPECT_THAT(game.text("CONFIRMATION/text"), HasSubstr(Accounts::DEMO_ADDRESS));
        press(answer);
    }
    EXPECT_EQ(server.lastRequest("reset-password").text("email"), Accounts::DEMO_ADDRESS);
}

TEST_F(AccountScenario, ASocialLogInCanBeCancelledAndTriedAgainAndFixesTheName)
{
    startAtPrompt();
    game.device().get<sandbox::StandInSocialNetwork>().outcome = SocialOutcome::Cancel;
    log.expectError("Login cancelled by user");
    log.allowErrors("Facebook login failure");
    game.tap("button_facebook");
    EXPECT_FALSE(game.canTap("later"));
    game.waitUntilTappable("later");

    game.device().get<sandbox::StandInSocialNetwork>().outcome = SocialOutcome::Accept;
    press("button_facebook");
    game.waitUntilTappable(BADGE);
    game.advance(1s);
    EXPECT_EQ(game.text(BADGE), "Sam");

    openProfile();
    EXPECT_FALSE(game.shows("button_email"));
    press("button_pencil");
    game.type("Other");
    leaveField();
    EXPECT_EQ(server.count(RENAME), 0);

    chooseFacebookPicture();
    press("button_confirm");
    EXPECT_EQ(uploads(), 1);
}

TEST_F(AccountScenario, TheProfileShowsTheServersFiguresAndGrowsOnce)
{
    startInLobby();
    server.player().balance = 2500.75;
    server.player().experience = sandbox::Level::experienceFor(24);
    openProfile();
    EXPECT_EQ(game.text("text_balance"), "2,500");
    EXPECT_EQ(game.text("text_level"), "24");
    EXPECT_EQ(game.text("text_rank"), "Millionaire");
    EXPECT_EQ(game.text("text_player_id"), "PLAYER ID: " + server.player().id);

    const double height = popups().activePopup()->height();
    open<RHPlayerProfileInLobbyPopup>(Type::PLAYER_PROFILE_IN_LOBBY).init();
    EXPECT_EQ(popups().activePopup()->height(), height);
    press("button_email");
    EXPECT_THAT(stack(), ElementsAre("ENTER_ORVANE_PLAYER_EMAIL"));
}

TEST_F(AccountScenario, TheOwnCardRanksByItsOwnTable)
{
    startInLobby();
    for (const auto& [level, rank, medal] :
         {std::tuple(24, "Millionaire", "medal_millionaire"), std::tuple(23, "Royalty", "medal_royalty"),
          std::tuple(10, "High Roller", "medal_highroller"), std::tuple(9, "Shark", "medal_shark"),
          std::tuple(6, "Rookie", "medal_rookie"), std::tuple(5, "Beginner", "medal_beginner")}) {
        server.player().experience = sandbox::Level::experienceFor(level);
        openProfile();
        EXPECT_EQ(game.text("text_level"), std::to_string(level));
        EXPECT_EQ(game.text("text_rank"), rank);
        EXPECT_EQ(game.node<engine::Image>("PLAYER_PROFILE_IN_LOBBY/medal").texture()->name, medal);
        press("button_close");
    }
}

TEST_F(AccountScenario, TheLogInErrorRunsItsCallbackHoweverItIsClosed)
{
    startInLobby();
    int calls = 0;
    open<OrvaneLoginErrorPopup>(Type::LOGIN_ERROR_POPUP).init("No", [&calls] { ++calls; });
    press("buttons");
    EXPECT_EQ(calls, 1);
    open<OrvaneLoginErrorPopup>(Type::LOGIN_ERROR_POPUP).init("No", [&calls] { ++calls; });
    popups().closePopupByType(Type::LOGIN_ERROR_POPUP);
    game.advance(SETTLING_TIME);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(AccountScenario, OneEditIsOnePostAndTheBadgeShowsItAsTypedThenAsThePlayersShortName)
{
    startInLobby();
    openProfile();

    // A refused name leaves the badge once the server has answered, and the player's stored name comes back.
    for (const auto& [name, posts, shown] : {std::tuple("Bad!", 1, "Guest"), std::tuple("Bad!", 2, "Guest"),
                                             std::tuple("JOHNNY", 3, "Johnny"), std::tuple("Rob", 4, "Rob")}) {
        fillIn("name_field", name);
        game.press(engine::Key::Enter);
        EXPECT_EQ(game.text(BADGE), name);
        game.advance(1s);
        leaveField();
        EXPECT_EQ(server.count(RENAME), posts) << name;
        EXPECT_EQ(game.text(BADGE), shown);
    }
    EXPECT_EQ(game.text("name_field/label"), "Rob");
    EXPECT_EQ(server.player().name, "Rob");
}

TEST_F(AccountScenario, NoNameIsSentThatIsUntouchedEmptyOrOfTheWrongLength)
{
    startInLobby();
    openProfile();
    rename("John Smith");
    EXPECT_EQ(server.lastRequest(RENAME).text("displayName"), "John Smith");
    press("button_close");
    server.forgetRequests();

    openProfile();
    EXPECT_EQ(game.text("name_field/label"), "John");
    press("button_pencil");
    leaveField();
    EXPECT_EQ(game.text("name_field/label"), "John");
    for (const auto& [name, warns] : {std::pair("Jo", true), std::pair("", false), std::pair("Johnny Smit", true),
                                      std::pair("John Smith", false)}) {
        rename(name);
        EXPECT_EQ(game.shows("name_warning"), warns) << name;
    }
    EXPECT_EQ(server.count(RENAME), 0);
    EXPECT_EQ(server.player().name, "John Smith");
}

TEST_F(AccountScenario, AfterTheProfileHasClosedTheServersAnswerStillSettlesTheBadge)
{
    startInLobby();
    // The refused name comes first, so that the accepted one shows that the badge follows each answer.
    for (const auto& [name, shown] : {std::pair("Robin!", "Guest"), std::pair("RobinHood", "Robinhood")}) {
        server.hang("social/players");
        server.hang(RENAME);
        openProfile();
        rename(name);
        press("button_close");
        EXPECT_EQ(game.text(BADGE), name);

        server.behave();
        server.release();
        game.advance(1s);
        EXPECT_EQ(game.text(BADGE), shown) << name;
    }
}

TEST_F(AccountScenario, TheBadgeKeepsTheNewestNameSentUntilItsOwnAnswerComes)
{
    startInLobby();
    openProfile();
    // The server refuses a name with "!" each time, so a text sent twice shows that only the newest send's answer
    // counts; and an earlier name that the server takes does not hide a later one that still waits.
    using Names = std::vector<std::string>;
    for (const auto& [sent, shownAfterEachAnswer] :
         {std::pair(Names{"Ann!", "Bob", "Ann!"}, Names{"Ann!", "Ann!", "Bob"}),
          std::pair(Names{"Cleo", "Dan!"}, Names{"Dan!", "Cleo"}),
          std::pair(Names{"Gus", "Hal"}, Names{"Hal", "Hal"})}) {
        sendWhileWaiting(sent);
        Names shown;
        for (std::size_t answers = 0; answers < sent.size(); ++answers) {
            nextAnswer();
            shown.push_back(game.text(BADGE));
        }
        EXPECT_EQ(shown, shownAfterEachAnswer) << sent.front();
    }
    EXPECT_EQ(server.player().name, "Hal");
}

TEST_F(AccountScenario, ANameSentAgainIsNotSentOnceMoreWhileItWaitsAfterItsFirstSendWasRefused)
{
    startInLobby();
    openProfile();
    sendWhileWaiting({"Ann!", "Bob", "Ann!"});
    // The first send is refused while the second still waits, so the popup has that name in hand.
    nextAnswer();
    rename("Ann!");
    EXPECT_EQ(server.count(RENAME), 3);
    EXPECT_EQ(game.text(BADGE), "Ann!");
}

TEST_F(AccountScenario, ALogInToAnotherAccountTakesFromTheBadgeANameThatStillWaits)
{
    startInLobby();
    openProfile();
    server.hang(RENAME);
    rename("Zed");
    press("button_email");
    fillIn("textbox_email", Accounts::DEMO_ADDRESS);
    press("button_next");
    fillIn("textbox_pass", Accounts::DEMO_PASSWORD);
    press("button_submit");
    game.advance(2s);
    EXPECT_EQ(game.text(BADGE), Accounts::DEMO_NAME);

    server.behave();
    server.release();
    game.advance(1s);
    EXPECT_EQ(game.text(BADGE), Accounts::DEMO_NAME);
}

TEST_F(AccountScenario, TheLastPictureChosenIsUploadedAndReachesTheBadge)
{
    startInLobby();
    const engine::TexturePtr before = badgePicture();
    chooseAPicture();
    EXPECT_FALSE(game.shows(ChangeAvatarItem::GET_PIC_FROM_FACEBOOK));
    EXPECT_FALSE(game.canTap("Cat"));
    press("button_right");
    game.advance(1s);
    press("Cat");
    press("button_confirm");
    EXPECT_TRUE(game.shows("big_picture/spinner"));
    game.advance(3.5s);

    EXPECT_EQ(server.lastRequest("content/avatars").path(), "/content/avatars/Cat.png");
    EXPECT_EQ(uploads(), 1);
    EXPECT_NE(badgePicture(), before);
    EXPECT_THAT(stack(), ElementsAre("PLAYER_PROFILE_IN_LOBBY"));

    press("picture_ring");
    press("button_confirm");
    EXPECT_EQ(uploads(), 1);
    EXPECT_THAT(stack(), ElementsAre("PLAYER_PROFILE_IN_LOBBY"));
}

TEST_F(AccountScenario, TheStripStartsItsPicturesBeforeItsLeftEdgeAndEndsThemWellBeforeItsRight)
{
    startInLobby();
    openProfile();
    press("picture_ring");
    const auto& strip = game.node<engine::ScrollContainer>("strip");
    const std::vector<engine::NodePtr>& items = strip.content().children();
    ASSERT_EQ(items.size(), 13U);
    constexpr double TOLERANCE = 1e-9;
    EXPECT_NEAR(items.front()->bounds().x, -25, TOLERANCE);
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_NEAR(items[i]->bounds().x - items[i - 1]->bounds().right(), 20, TOLERANCE) << items[i]->name();
    }
    EXPECT_NEAR(strip.maxScrollPosition().x, items.back()->bounds().right() + 40 - strip.width(), TOLERANCE);
}

TEST_F(AccountScenario, ASlowUploadIsAwaitedAndAnnouncedEvenAfterThePopupHasClosed)
{
    startInLobby();
    int announcements = 0;
    popups().on(Type::PICTURE_CHANGED, owner, [&] { ++announcements; });
    chooseAPicture();
    server.hang(PICTURE).once();
    press("button_confirm");
    press("button_close");
    press("button_close");
    game.advance(4s);
    EXPECT_EQ(server.count(PICTURE), 1);

    server.release();
    game.advance(2s);
    EXPECT_EQ(server.count(PICTURE), 2);
    EXPECT_EQ(announcements, 2);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(AccountScenario, ThePicturePopupCanBeLeftBeforeAnyPictureHasArrived)
{
    server.hang(PICTURE);
    startInLobby();
    open(Type::CHANGE_PLAYER_AVATAR);
    press("button_confirm");
    EXPECT_THAT(stack(), ElementsAre("CHANGE_PLAYER_AVATAR"));
    press("button_close");
    server.release();
    game.advance(1s);
    EXPECT_THAT(stack(), ElementsAre("PLAYER_PROFILE_IN_LOBBY"));
}

TEST_F(AccountScenario, AnotherPlayersCardWaitsForTheServerAndRanksByItsOwnTable)
{
    sitDown();
    for (const auto& [level, rank] : {std::pair(25, "Royalty"), std::pair(26, "Millionaire")}) {
        player("103").experience = sandbox::Level::experienceFor(level);
        server.hang("social/players");
        tapSeatOf(player("103"));
        EXPECT_TRUE(game.shows("dots_rank"));

        server.release();
        game.advance(1s);
        EXPECT_FALSE(game.shows("dots_rank"));
        EXPECT_THAT(game.texts("PLAYER_PROFILE_IN_GAME"),
                    ElementsAre("Whiskers", "412,600", "0", std::to_string(level), rank));
        press("button_close");
        EXPECT_THAT(stack(), IsEmpty());
    }
}

TEST_F(AccountScenario, AStrangerCanBeAskedOnceAndThenGiftedButThePlayerNeither)
{
    sitDown();
    // The player's own gizmo is pinned below the list, where its seat is out of sight.
    game.tap("pinnedGizmo/frame");
    game.advance(1s);
    EXPECT_EQ(game.text("PLAYER_PROFILE_IN_GAME/text_name"), server.player().name);
    EXPECT_FALSE(isEnabled("button_add_buddy") || isEnabled("button_send_gift"));
    press("button_close");

    tapSeatOf(player("101"));
    EXPECT_EQ(game.text("PLAYER_PROFILE_IN_GAME/text_name"), "Rosa");
    EXPECT_TRUE(isEnabled("button_add_buddy"));
    EXPECT_FALSE(isEnabled("button_send_gift"));
    press("button_add_buddy");
    press("button_add_buddy");
    EXPECT_FALSE(isEnabled("button_add_buddy"));
    EXPECT_THAT(communityLines(), ElementsAre("request|101|ADD_FRIEND"));
    EXPECT_THAT(server.player().buddies, testing::Contains("101"));

    press("button_send_gift");
    press("button_send_gift");
    EXPECT_EQ(server.lastRequest("gifting/send").body, "csvPlayerIds=101");
    EXPECT_EQ(server.count("gifting/send"), 1);
    EXPECT_FALSE(isEnabled("button_send_gift"));
}

TEST_F(AccountScenario, ABuddyIsGiftedOnceAndTheCardSaysSoNextTime)
{
    sitDown();
    tapSeatOf(player("104"));
    EXPECT_FALSE(isEnabled("button_add_buddy"));
    press("button_send_gift");
    EXPECT_EQ(server.lastRequest("gifting/send").body, "csvPlayerIds=104");
    EXPECT_FALSE(isEnabled("button_send_gift"));
    press("button_close");

    tapSeatOf(player("104"));
    EXPECT_FALSE(isEnabled("button_add_buddy") || isEnabled("button_send_gift"));
    EXPECT_EQ(server.count("gifting/send"), 1);
}

TEST_F(AccountScenario, AGiftingAnswerIsKeptUntilThePlayerIsKnownAsABuddy)
{
    sitDown();
    // Once the buddy store's record is old, the buddy answer waits for the server while the gifting one does not.
    game.advance(301s);
    server.delay("social/players", 1s);
    tapSeatOf(player("104"), 0.5s);
    EXPECT_FALSE(isEnabled("button_send_gift"));
    game.advance(1s);
    EXPECT_TRUE(isEnabled("button_send_gift"));
    EXPECT_FALSE(isEnabled("button_add_buddy"));
}

TEST_F(AccountScenario, AnswersAfterAnotherPlayersCardHasClosedAreDropped)
{
    sitDown();
    game.advance(301s);
    server.hang("social/players");
    server.hang("gifting/status");
    tapSeatOf(player("101"));
    press("button_close");
    server.release();
    game.advance(1s);
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_TRUE(game.canTap("spinButton"));
}

TEST_F(AccountScenario, TheFrameworksProfileOffersWhatSuitsTheRelationship)
{
    startInLobby();
    installFrameworkRegistry();
    auto& profile = openProfileOf<PlayerProfilePopup>(housePlayer().id);
    using Names = std::vector<std::string>;
    for (const auto& [relationship, expected] :
         {std::pair(PlayerDetails::INVITATION_RECEIVED, Names{"accept", "ignore"}),
          std::pair(PlayerDetails::INVITATION_SEND, Names{"add_buddy"}),
          std::pair(PlayerDetails::RANDOM_PLAYER, Names{}),
          std::pair(PlayerDetails::FRIEND, Names{"join", "gift", "remove"})}) {
        const PlayerDetails stored{.relationshipType = relationship};
        profile.showRelationship(&stored);
        Names offered{"accept", "ignore", "add_buddy", "join", "gift", "remove"};
        std::erase_if(offered, [this](const std::string& action) { return !game.canTap("button_" + action); });
        EXPECT_EQ(offered, expected) << relationship;
    }
    for (const auto& [gameType, joinable] : {std::pair("BLACKJACK", false), std::pair("SLOTS", true)}) {
        const PlayerDetails buddy{.location = PlayerLocation{.id = "7", .gameType = gameType},
                                  .relationshipType = PlayerDetails::FRIEND};
        profile.showRelationship(&buddy);
        EXPECT_EQ(isEnabled("button_join"), joinable);
    }

    press("button_remove");
    EXPECT_THAT(game.text("CONFIRMATION/text"), HasSubstr(housePlayer().name));
    press("button_close");
    EXPECT_THAT(stack(), ElementsAre("PLAYER_PROFILE_IN_GAME"));
}

TEST_F(AccountScenario, TheFrameworksProfileActsOnTheRelationshipThatTheServerTells)
{
    sitDown();
    installFrameworkRegistry();
    server.module<sandbox::Relationships>().request(player("102"), server.player());
    game.advance(1s);
    using Actions = std::vector<std::string>;
    const auto offered = [this] {
        Actions actions{"accept", "ignore", "add_buddy", "join", "gift", "remove"};
        std::erase_if(actions, [this](const std::string& action) { return !game.canTap("button_" + action); });
        return actions;
    };

    tapSeatOf(player("102"));
    EXPECT_EQ(game.text("PLAYER_PROFILE_IN_GAME/text_name"), "Marco");
    EXPECT_THAT(offered(), ElementsAre("accept", "ignore"));
    press("button_accept");
    EXPECT_THAT(stack(), IsEmpty());

    tapSeatOf(player("101"));
    EXPECT_THAT(offered(), ElementsAre("add_buddy"));
    press("button_add_buddy");
    EXPECT_THAT(stack(), IsEmpty());

    // Priya sits at the player's own table, so there is no joining her.
    tapSeatOf(player("104"));
    EXPECT_THAT(offered(), ElementsAre("join", "gift", "remove"));
    EXPECT_FALSE(isEnabled("button_join"));
    press("button_gift");
    EXPECT_FALSE(isEnabled("button_gift"));
    press("button_remove");
    press("button_close");
    EXPECT_THAT(stack(), ElementsAre("PLAYER_PROFILE_IN_GAME"));
    press("button_remove");
    press("button_tick");
    EXPECT_THAT(stack(), IsEmpty());

    EXPECT_THAT(communityLines(),
                ElementsAre("request|102|ACCEPT_FRIEND", "request|101|ADD_FRIEND", "request|104|REMOVE_FRIEND"));
    EXPECT_EQ(server.lastRequest("gifting/send").body, "csvPlayerIds=104");
    EXPECT_THAT(server.player().buddies, testing::IsSupersetOf({"101", "102"}));
    EXPECT_THAT(server.player().buddies, testing::Not(testing::Contains("104")));
}

/// A buddy's pushed level and balance make no sense, and then so do those of the details that her profile asks for. The
/// buddy store keeps what the server told it before, and the profile shows that, where a damaged number read as 0.
TEST_F(AccountScenario, ABuddysDamagedLevelAndBalanceKeepTheHeldOnesInTheStoreAndTheProfile)
{
    sitDown();
    installFrameworkRegistry();
    const std::string priya = player("104").id;
    const auto presence = [this, &priya](int level, double balance) {
        server.pushToPlayer(
            "PLAYER_STATUS",
            engine::Json::object(
                {{priya, engine::Json::object({{"online", true}, {"level", level}, {"balanceSnapshot", balance}})}})
                .dump());
        game.advance(1s);
    };
    const auto held = [&priya] {
        const PlayerDetails* buddy = Services::buddyRelationshipService().getBuddy(priya);
        return std::pair(buddy->playerLevel, buddy->balance);
    };
    presence(31, 1'234'567);
    ASSERT_EQ(held(), std::pair(31, 1'234'567.0));
    presence(-1, -5);
    EXPECT_EQ(held(), std::pair(31, 1'234'567.0));

    server.setAnswerFilter([](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.target, "social/players")) {
            return bytes;
        }
        const engine::Json reply = engine::Json::parse(bytes);
        engine::Json damaged = engine::Json::array();
        for (engine::Json record : reply.items()) {
            damaged.push(record.set("level", -1).set("balanceSnapshot", -5));
        }
        return damaged.dump();
    });
    tapSeatOf(player("104"));
    EXPECT_EQ(game.text("PLAYER_PROFILE_IN_GAME/text_level"), "31");
    EXPECT_EQ(game.text("PLAYER_PROFILE_IN_GAME/text_balance"), "1.23M");
    EXPECT_EQ(held(), std::pair(31, 1'234'567.0));
}

TEST_F(AccountScenario, UnderTheFrameworksRegistryTheBadgeOpensThePublicProfile)
{
    startInLobby();
    installFrameworkRegistry();
    openProfile();
    EXPECT_THAT(stack(), ElementsAre("PLAYER_PROFILE_IN_LOBBY"));
    EXPECT_EQ(game.text("PLAYER_PROFILE_IN_LOBBY/text_name"), server.player().name);
    EXPECT_FALSE(game.shows("PLAYER_PROFILE_IN_LOBBY/loading"));
}

TEST_F(AccountScenario, AnInvitationWithAnyRejectionIsReportedAsAnError)
{
    sandbox::Player& known = server.players().create({.name = "Known"});
    sandbox::Players::setCredentials(known, "known@example.com", "secret");
    startInLobby();
    const std::string sent = "Invitation has been sent successfully.";
    const std::string error = "Invitation error.";
    const auto invite = [this](std::string_view address) {
        open(Type::ENTER_EMAIL);
        if (!address.empty()) {
            fillIn("textbox_email", address);
        }
        press("button_send");
        game.advance(1s);
    };
    for (const auto& [address, title, message] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"friend@example.com", sent, sent},
             {"", error, "Email  is invalid."},
             {"nobody", error, "Email nobody is invalid."},
             {"known@example.com", error, "Email known@example.com already registered."}}) {
        invite(address);
        EXPECT_THAT(game.texts("ERROR"), ElementsAre(title, message, "OK")) << address;
        press("button_confirm");
        EXPECT_THAT(stack(), IsEmpty());
    }
    EXPECT_THAT(server.requests("invitation/inviteViaEmail").at(2).body, HasSubstr("emails%5B%5D=nobody&"));

    for (const auto& [rejections, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"email": "a", "resultCode": "INVALID_ADDRESS"}, {"email": "b", "resultCode": "ALREADY_REGISTERED"})",
              "Email b already registered."},
             {R"({"email": "a", "resultCode": "INVALID_ADDRESS"}, {"email": "b", "resultCode": "LIMIT_EXCEEDED"})",
              "Email a is invalid."},
             {R"({"email": "a", "resultCode": "LIMIT_EXCEEDED"})", "Failed to send invitation."}}) {
        server.answer("invitation/inviteViaEmail", R"({"successful": 0, "rejections": [)" + rejections + "]}").once();
        invite("a@example.com");
        EXPECT_THAT(game.texts("ERROR"), ElementsAre(error, message, "OK")) << rejections;
        press("button_confirm");
    }

    log.expectError("Failed to send invitations.");
    server.fail("invitation/inviteViaEmail").once();
    invite("a@example.com");
    EXPECT_THAT(stack(), ElementsAre("ENTER_EMAIL", "ERROR"));
    EXPECT_THAT(game.texts("ERROR"), ElementsAre(error, "Failed to send invitation.", "OK"));
}

TEST_F(AccountScenario, AnInvitationAnsweredAfterItsPopupHasClosedIsNotReported)
{
    startInLobby();
    server.hang("invitation/inviteViaEmail");
    open(Type::ENTER_EMAIL);
    fillIn("textbox_email", "friend@example.com");
    press("button_send");
    press("button_close");
    server.release();
    game.advance(1s);
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_EQ(server.count("invitation/inviteViaEmail"), 1);
}

TEST_F(AccountScreens, OtherPlayers)
{
    // Names as long as the server allows, in both scripts that the fonts draw.
    player("101").name = "WMaximiliana Wolkenstein-Ostrava";
    player("104").name = "Щедрина Жозефина-Шварценбергская";
    player("104").balance = 1'234'567'890;
    startInLobby();
    open(Type::ENTER_EMAIL);
    game.screenshot("popup-invitation");
    popups().closeAllPopups();

    sitDown();
    server.hang("social/players");
    tapSeatOf(player("101"));
    game.screenshot("popup-profile-other-loading");
    server.behave();
    server.release();
    game.advance(1s);
    game.screenshot("popup-profile-other");
    press("button_close");
    tapSeatOf(player("104"));
    game.screenshot("popup-profile-buddy");

    press("button_close");
    installFrameworkRegistry();
    tapSeatOf(player("104"));
    game.screenshot("popup-framework-profile");
    press("button_close");
    tapSeatOf(player("101"));
    game.screenshot("popup-framework-profile-stranger");
    open(Type::ENTER_EMAIL);
    game.screenshot("popup-framework-invitation");
    open<OrvaneLoginErrorPopup>(Type::LOGIN_ERROR_POPUP).init(Accounts::WRONG_CREDENTIALS);
    game.screenshot("popup-framework-login-failed");
}

TEST_F(AccountScreens, LogIn)
{
    startAtPrompt();
    game.screenshot("popup-guest");
    press("button_orvane");
    fillIn("textbox_email", Accounts::DEMO_ADDRESS);
    game.screenshot("popup-login-email");
    press("button_next");
    game.screenshot("popup-login-password");
    open<OrvaneLoginErrorPopup>(Type::LOGIN_ERROR_POPUP).init(Accounts::WRONG_CREDENTIALS);
    game.screenshot("popup-login-failed");
}

TEST_F(AccountScreens, OwnProfile)
{
    startInLobby();
    server.player().balance = 1'234'567'890;
    openProfile();
    game.screenshot("popup-profile-guest");
    rename("Ярославина");
    press("button_close");
    openProfile();
    game.screenshot("popup-profile-cyrillic");
    fillIn("name_field", "Jo");
    game.press(engine::Key::Enter);
    game.screenshot("popup-profile-editing");
    press("picture_ring");
    press("Female_02");
    game.screenshot("popup-picture");
    popups().closeAllPopups();

    Services::loginService().loginWithFacebook().login(true);
    server.player().experience = sandbox::Level::experienceFor(12);
    game.advance(5s);
    openProfile();
    game.screenshot("popup-profile-member");
    chooseFacebookPicture();
    press("button_confirm");
    game.screenshot("popup-picture-uploading");
}

}
}
