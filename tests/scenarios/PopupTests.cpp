/*
 * Opens the popups of the game and of the framework over the lobby, presses their buttons and
 * checks texts, bus messages, opened addresses and the stack of popups that remains. Messages and
 * callbacks are noted by name in one shared list, which lets a test check their order as well as
 * their number. A table of error states drives both a behaviour test and a series of screenshots.
 * The tests enter the lobby first, and those for the framework's popups then install its registry,
 * which changes the class made for a popup type.
 */
#include "engine/net/Form.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "gamemodule/popups/RHMaintenancePopup.hpp"
#include "gamemodule/popups/error/RHErrorPopup.hpp"
#include "games/trellion/popups/ConfirmationPopup.hpp"
#include "games/trellion/popups/ErrorPopup.hpp"
#include "games/trellion/popups/SettingsGamePopup.hpp"
#include "games/trellion/sound/SoundManager.hpp"
#include "infrastructure/availability/ShowMaintenanceMessage.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"
#include "tests/support/scenario/Outcome.hpp"
#include "tests/support/scenario/PopupStage.hpp"

namespace reelhaven {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;
using Maintenance = ShowMaintenanceMessage;

// Adds to the popup stage a record of what was sent and a reader for support mails. The screenshot
// tests use it under a second name, which puts them in a suite of their own.
struct PopupScenario : testing_support::PopupStage {
    template <typename Message>
    void listenFor(std::string name)
    {
        // The handler runs long after this call returns, so it holds its own copy of the name. It
        // is registered under the owner, and listening twice for one message would note it twice.
        Services::bus().on<Message>(owner, [this, name](const Message&) { heard.push_back(name); });
    }

    // Decodes the part after the question mark of the address opened last. At least one address
    // must have been opened, since back() on an empty vector is undefined. A wrong beginning is
    // reported as a failure but doesn't stop the decoding.
    engine::Form lastMail() const
    {
        const std::string& link = runtime.urlOpener.opened.back();
        EXPECT_THAT(link, StartsWith("mailto:support@example.com?"));
        return engine::Form::decode(link.substr(link.find('?') + 1));
    }

    // Names in the order they were heard. It grows over the whole test unless the test clears it,
    // so expectations inside loops are either preceded by a clear or count the total.
    std::vector<std::string> heard;
};

using PopupScreens = PopupScenario;

// One row of the table below. The message is a fragment of the shown text, an empty button means
// that none can be tapped, and followUp lists the names expected in heard after the press. As set
// is a plain function pointer, its lambdas can't capture anything.
struct ErrorState {
    std::string name;
    void (*set)(RHErrorPopup&);
    std::string title;
    std::string message;
    std::string button;
    std::vector<std::string> followUp;
};

// Rows that leave out the last members get an empty button and no follow-up, as "connection-lost"
// does. "generic" has a button but no follow-up: its press must send none of the messages listened
// for. The order matters for the screenshots, where one popup passes through the rows from first
// to last.
const std::vector<ErrorState> ERROR_STATES{
    {"reconnected",
     [](RHErrorPopup& it) { it.setToConnectionReestablished(); },
     "Success!",
     "successfully reconnected",
     "Resume",
     {"resume"}},
    {"connection-lost", [](RHErrorPopup& it) { it.setToConnectionLost(); }, "Connection lost", "Retrying..."},
    {"reconnecting", [](RHErrorPopup& it) { it.setToConnectionReestablishing(3, 7); }, "Reconnecting", "(3/7)"},
    {"no-network", [](RHErrorPopup& it) { it.setToNetworkUnavailable(); }, "Network error", "No Internet"},
    {"retrying", [](RHErrorPopup& it) { it.setToRetryingBootstrap(); }, "Trying to connect", "Please wait"},
    {"expired-web", [](RHErrorPopup& it) { it.setToSessionExpiredWeb(); }, "Session Expired", "refresh your browser"},
    {"generic",
     [](RHErrorPopup& it) { it.setToGenericError("Join failed", "Unable to join seat. Please try again.", "Fine"); },
     "Join failed", "Unable to join seat", "Fine"},
    {"table-full", [](RHErrorPopup& it) { it.setTableFull(); }, "Table full", "all seats are taken", "OK", {"lobby"}},
    {"bonus-game",
     [](RHErrorPopup& it) { it.setToBonusGameInProgress(); },
     "Bonus Game in Progress",
     "in bonus round",
     "OK",
     {"lobby"}},
    {"unable-to-connect",
     [](RHErrorPopup& it) { it.setToOrvaneConnectionError(); },
     "Unable to connect",
     "No Internet",
     "Retry",
     {"retry"}},
    {"expired-device",
     [](RHErrorPopup& it) { it.setToSessionExpiredDevice(); },
     "Session Expired",
     "login again",
     "OK",
     {"bootstrap"}},
};

TEST_F(PopupScenario, EachErrorStateReplacesTheTextsTheButtonAndWhatThatSends)
{
    startInLobby();
    listenFor<ResumeButtonPressed>("resume");
    listenFor<RetryButtonPressed>("retry");
    listenFor<GoBackToLobbyMessage>("lobby");
    listenFor<StartBootstrapProcess>("bootstrap");
    for (const ErrorState& state : ERROR_STATES) {
        SCOPED_TRACE(state.name);
        auto& popup = open<RHErrorPopup>(Type::ERROR);
        // Fills the popup with a title, a message and a Retry button first. A state that failed to
        // replace one of them would then show the leftover, or send "retry" when its button is
        // pressed.
        popup.setToOrvaneConnectionError();
        state.set(popup);
        EXPECT_EQ(game.text("ERROR/title"), state.title);
        EXPECT_THAT(game.text("ERROR/message"), HasSubstr(state.message));
        // Asserted rather than expected, since the lines below can't press a button that isn't
        // there.
        ASSERT_EQ(game.canTap("ERROR/button_confirm"), !state.button.empty());
        if (!state.button.empty()) {
            EXPECT_EQ(game.text("ERROR/button_confirm"), state.button);
            // Drops what earlier rounds have noted, so the list holds just what this press sends.
            heard.clear();
            press("button_confirm");
            EXPECT_THAT(heard, ElementsAreArray(state.followUp));
            game.advance(5s);
        }
    }
}

TEST_F(PopupScenario, AnErrorShownByTheFollowUpGetsAPopupOfItsOwn)
{
    startInLobby();
    // The handler runs while the table-full popup is being confirmed and asks for a popup of the
    // same type. If addPopupOnce handed back the one that is closing, the new message would vanish
    // with it; the stack must end with one ERROR that says "Connection lost".
    Services::bus().on<GoBackToLobbyMessage>(owner, [](const GoBackToLobbyMessage&) {
        popups().addPopupOnce<RHErrorPopup>(Type::ERROR)->setToConnectionLost();
    });
    open<RHErrorPopup>(Type::ERROR).setTableFull();
    press("button_confirm");
    EXPECT_THAT(stack(), ElementsAre("ERROR"));
    EXPECT_EQ(game.text("ERROR/title"), "Connection lost");
}

TEST_F(PopupScenario, UpdateOpensTheStoreAndStaysWhileLaterGoesOn)
{
    startInLobby();
    listenFor<BootstrapSuccessEnterLobby>("enter");
    open(Type::RECOMMENDED_UPDATE_POPUP);
    open(Type::SUPPORT);
    // Update opens the store and keeps the popup, otherwise there would be no Later button to
    // press next. "enter" is heard once, from Later.
    press("button_update");
    press("button_later");
    EXPECT_THAT(heard, ElementsAre("enter"));
    EXPECT_THAT(stack(), ElementsAre("SUPPORT"));

    open(Type::FORCE_UPDATE_POPUP);
    press("button_update");
    press("button_update");
    // One press on the recommended update and two on the forced one make three visits to the
    // store. The forced popup is still on the stack after both.
    EXPECT_THAT(runtime.urlOpener.opened,
                testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("play.example.com"))));
    EXPECT_THAT(stack(), ElementsAre("SUPPORT", "FORCE_UPDATE_POPUP"));
}

TEST_F(PopupScenario, NoticesGoByThemselvesEvenUnderAnError)
{
    startInLobby();
    // Both notices start at 0 s. At 3.9 s they are still there, at 4.1 s RECONNECTING_GAME has
    // gone, and at 5.1 s KICKED_NOTIFICATION too. Having an ERROR on top doesn't hold them.
    popups().addPopup(Type::KICKED_NOTIFICATION);
    popups().addPopup(Type::RECONNECTING_GAME);
    game.advance(2s);
    // Adding the same notice again at 2 s neither stacks a second one nor restarts its time, or it
    // would outlast the check at 4.1 s.
    popups().addPopup(Type::RECONNECTING_GAME);
    popups().addPopup(Type::ERROR);
    game.advance(1.9s);
    EXPECT_THAT(stack(), ElementsAre("KICKED_NOTIFICATION", "RECONNECTING_GAME", "ERROR"));
    game.advance(0.2s);
    EXPECT_THAT(stack(), ElementsAre("KICKED_NOTIFICATION", "ERROR"));
    game.advance(1s);
    EXPECT_THAT(stack(), ElementsAre("ERROR"));
    // addPopup can return null, as here for TUTORIAL, so a caller can't take the popup for
    // granted.
    EXPECT_EQ(popups().addPopup(Type::TUTORIAL), nullptr);
}

TEST_F(PopupScenario, MaintenanceCountsDownOnOnePopupAndOnceClosedOffersNoWayOut)
{
    startInLobby();
    // While the maintenance is just scheduled, either button closes the popup. It is opened anew
    // for each, as the stack is empty after a press.
    for (const char* button : {"button_ok", "button_close"}) {
        open<RHMaintenancePopup>(Type::MAINTENANCE_POPUP).init(Maintenance::MAINTENANCE_SCHEDULED, "1 h 5 min");
        EXPECT_TRUE(game.showsText("A game update is scheduled in 1 h 5 min. "));
        press(button);
        EXPECT_THAT(stack(), IsEmpty());
    }

    auto& popup = open<RHMaintenancePopup>(Type::MAINTENANCE_POPUP);
    // An unknown kind gives neither title nor message; the label of the OK button is the sole text
    // left.
    popup.init("SOMETHING_ELSE");
    EXPECT_THAT(game.texts("MAINTENANCE_POPUP"), ElementsAre("OK"));
    // One popup takes these kinds in turn, and the one-minute kind comes after STARTS_NOW. Its
    // title still changes, but the checks after the loop find no button: once the game has been
    // announced as closed, a later warning doesn't bring the way out back.
    for (const auto& [kind, title] : {std::pair(Maintenance::MAINTENANCE_STARTS_IN_10_MIN, "CLOSING IN 10 MINUTES"),
                                      std::pair(Maintenance::MAINTENANCE_STARTS_IN_5_MIN, "CLOSING IN 5 MINUTES"),
                                      std::pair(Maintenance::MAINTENANCE_STARTS_NOW, "GAME IS NOW CLOSED"),
                                      std::pair(Maintenance::MAINTENANCE_STARTS_IN_1_MIN, "CLOSING IN 1 MINUTE")}) {
        popup.init(kind);
        EXPECT_EQ(game.text("text_title"), title);
    }
    EXPECT_FALSE(game.shows("MAINTENANCE_POPUP/button_ok"));
    EXPECT_FALSE(game.shows("MAINTENANCE_POPUP/button_close"));
}

TEST_F(PopupScenario, AQuestionTellsItsAnswerBeforeItClosesAndMayStayInPlaceAfterAYes)
{
    startInLobby();
    for (const auto& [type, button, answer] :
         {std::tuple(Type::CONFIRMATION, "button_tick", "yes"), std::tuple(Type::CONFIRMATION, "button_close", "no"),
          std::tuple(Type::LEAVE_GAME, "button_yes", "yes"), std::tuple(Type::LEAVE_GAME, "button_no", "no")}) {
        SCOPED_TRACE(button);
        // Shares ownership of the popup, because its position and disposed state are read after it
        // has closed and the stack may have let go of it.
        const auto question = engine::share(open<QuestionPopup>(type));
        // Turns off the movement after a yes. A no still moves the popup away, which the
        // comparison of y below tells apart.
        question->setAnimateOnConfirm(false);
        question->on(QuestionPopup::CONFIRM, owner, [this] { heard.emplace_back("yes"); });
        question->on(QuestionPopup::DENY, owner, [this] { heard.emplace_back("no"); });
        question->on(Popup::CLOSE, owner, [this] { heard.emplace_back("close"); });
        const double shownAt = question->y();
        // Clears the answer and the close noted in the previous round, since the check below
        // expects exactly two entries.
        heard.clear();
        game.tap(std::string(type) + "/" + button);
        game.advance(0.3s);
        EXPECT_THAT(heard, ElementsAre(answer, "close"));
        // Both sides must agree: y is unchanged 0.3 s after the tap exactly when the answer was
        // yes. Comparing the doubles for equality works because an unmoved popup keeps the very
        // same value.
        EXPECT_EQ(question->y() == shownAt, heard.front() == "yes");
        game.advance(0.2s);
        EXPECT_TRUE(question->disposed());
    }
}

TEST_F(PopupScenario, TableSettingsAskBeforeLeavingOnlyWithChipsInTheBank)
{
    startInLobby();
    listenFor<GoBackToLobbyMessage>("lobby");
    // The departures are a running total, as heard isn't cleared here: declining leaves it at 0,
    // agreeing makes it 1, and the empty bank makes it 2. In that last row the answer stays
    // unused, because no question appears.
    for (const auto& [bank, answer, departures] :
         {std::tuple(1500, "button_close", 0), std::tuple(1500, "button_tick", 1), std::tuple(0, "", 2)}) {
        open<SettingsGamePopup>(Type::SETTINGS_GAME).init(bank);
        press("button_lobby");
        if (bank > 0) {
            // The settings popup has already gone when the question is up, so declining it leads
            // back to an empty stack and not to the settings.
            EXPECT_THAT(stack(), ElementsAre("CONFIRMATION"));
            EXPECT_THAT(game.texts("CONFIRMATION"),
                        ElementsAre("Are you sure you want to exit?", HasSubstr("Bonus Bank"), "Yes", "No"));
            press(answer);
        }
        game.advance(5s);
        EXPECT_THAT(stack(), IsEmpty());
        EXPECT_EQ(std::ssize(heard), departures);
    }
}

TEST_F(PopupScenario, TheLobbyMenuComesBackByTheArrowAndGoesWithTheCross)
{
    startInLobby();
    installFrameworkRegistry();
    // An entry is pressed twice. The arrow leads back to the menu, where the same entry can be
    // pressed again, while the cross closes everything, so the next round has to open the menu
    // anew.
    for (const char* entry : {"button_settings", "button_follow_us", "button_support"}) {
        SCOPED_TRACE(entry);
        open(Type::SETTINGS);
        press(entry);
        press("button_back");
        EXPECT_THAT(stack(), ElementsAre("SETTINGS"));
        press(entry);
        press("button_close");
        EXPECT_THAT(stack(), IsEmpty());
    }
}

TEST_F(PopupScenario, MusicAndEffectsAreOneSwitch)
{
    startInLobby();
    open(Type::SETTINGS_LOBBY);
    // Starts with sounds on. Music switches them off, chat bubbles leave them off, and sound
    // switches the same flag back on, so the rows work in this order alone.
    for (const auto& [button, isOn] :
         {std::pair("button_music", false), std::pair("button_chat_bubbles", false), std::pair("button_sound", true)}) {
        press(button);
        EXPECT_EQ(SoundManager::getInstance().soundsEnabled(), isOn) << button;
    }
}

TEST_F(PopupScenario, ASupportMailCarriesTheTopicAndTheFactsAndLeavesTheMenuOpen)
{
    startInLobby();
    open(Type::SUPPORT);
    // The popup is opened once for four presses, so a mail that closed it would make the next
    // press fail.
    for (const auto& [button, subject] : {std::pair("button_connection_issue", "Slots Reel Haven connection issue"),
                                          std::pair("button_purchasing_issue", "Slots Reel Haven purchase issue"),
                                          std::pair("button_other_problem", "Slots Reel Haven other issue"),
                                          std::pair("button_feedback", "Slots Reel Haven feedback")}) {
        press(button);
        EXPECT_EQ(lastMail().get("subject"), subject);
    }
    // Looks at the last mail of the loop, the feedback. Two neighbouring days and any offset are
    // accepted for the time, so the result doesn't hang on the time zone. The player's id goes
    // into the pattern unescaped and must not contain characters with a meaning there.
    EXPECT_THAT(lastMail().get("body").value(),
                MatchesRegex("Please describe your issue here:\n\n\n\n--------DO NOT DELETE!--------\n"
                             "Time: (Tue Jan 1|Wed Jan 2) [0-9:]{8} GMT[-+][0-9]{4} 2030\n"
                             "Game: Slots Reel Haven\nVersion: 7.0.26\nPlayerID: " +
                             server.player().id +
                             "\nPlatform: ANDROID\nDevice Type: [^\n]+\nOS Version: [^\n]+\n-{30}\n"));

    TableService& tables = Services::tableService();
    // Waits for the seat at table 77 without judging the outcome. From then on the mail has a
    // TableId line before the platform; the pattern above shows that it is absent without a table.
    testing_support::outcomeOf(game, tables.assignPlayerToTable("77", "", "normal"));
    press("button_feedback");
    EXPECT_THAT(lastMail().get("body").value(), HasSubstr("\nTableId: 77\nPlatform: "));
}

TEST_F(PopupScenario, RatingOpensThePlatformsOwnStoreAndOnTheWebNone)
{
    startInLobby();
    for (const auto& [platform, store] :
         {std::pair(PlatformEnum::ANDROID, "//play."), std::pair(PlatformEnum::IOS, "//appstore."),
          std::pair(PlatformEnum::AMAZON, "//amazon.")}) {
        Services::globalVars().setPlatform(platform);
        open(Type::SUPPORT);
        press("button_rate_the_app");
        open(Type::RATE_APP);
        press("button_later");
        open(Type::RATE_APP);
        press("button_rate_now");
        // Takes the addresses out and leaves the list empty, so every platform is judged by its
        // own. The two entries come from the support menu and from Rate now; Later adds none.
        EXPECT_THAT(std::exchange(runtime.urlOpener.opened, {}), ElementsAre(HasSubstr(store), HasSubstr(store)));
        EXPECT_THAT(stack(), IsEmpty());
    }

    Services::globalVars().setPlatform(PlatformEnum::WEB);
    open(Type::SUPPORT);
    press("button_like_us_on_facebook");
    press("button_feedback");
    EXPECT_THAT(lastMail().get("body").value(), HasSubstr("Browser type: "));
    press("button_rate_the_app");
    // On the web the mail is the one address opened. The rating button still closes the support
    // popup but leads to no store.
    EXPECT_EQ(runtime.urlOpener.opened.size(), 1U);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(PopupScenario, TableNotFoundRefreshesTheBalance)
{
    startInLobby();
    open(Type::ERROR_TABLE_NOT_FOUND);
    press("button_ok");
    EXPECT_EQ(server.count("player/balance"), 1);
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(PopupScenario, TheFrameworksErrorPopupRunsItsCallbackOnlyOnConfirm)
{
    startInLobby();
    // From here on Type::ERROR makes an ErrorPopup, where the tests without this registry get an
    // RHErrorPopup. The class named in open has to match the registry in use.
    installFrameworkRegistry();
    for (const char* button : {"button_cancel", "button_confirm"}) {
        open<ErrorPopup>(Type::ERROR).init("Title", "Message", "OK", [this, button] { heard.emplace_back(button); });
        press(button);
    }
    // The list runs over both rounds, so a callback run by cancel would show up as a first entry.
    EXPECT_THAT(heard, ElementsAre("button_confirm"));

    auto& popup = open<ErrorPopup>(Type::ERROR);
    // Passing false hides the confirm button. The next init, without that argument, brings it
    // back, so a popup that is filled again keeps nothing of the earlier choice.
    popup.init("Title", "Message", "OK", {}, false);
    EXPECT_FALSE(game.shows("button_confirm"));
    popup.init("Title", "Message", "OK");
    EXPECT_TRUE(game.canTap("button_confirm"));
    EXPECT_FALSE(game.shows("button_cancel"));
}

TEST_F(PopupScreens, Errors)
{
    startInLobby();
    auto& popup = open<RHErrorPopup>(Type::ERROR);
    // The popup is not reopened between the states, so a picture would also show remains of the
    // state before it. The state's name becomes part of the file name, and renaming a row renames
    // its picture.
    for (const ErrorState& state : ERROR_STATES) {
        state.set(popup);
        game.screenshot("popup-error-" + state.name);
    }
}

TEST_F(PopupScreens, Maintenance)
{
    startInLobby();
    // The same popup goes from scheduled to warning to closed, the direction in which its buttons
    // disappear for good.
    auto& popup = open<RHMaintenancePopup>(Type::MAINTENANCE_POPUP);
    popup.init(Maintenance::MAINTENANCE_SCHEDULED, "2 days 1 h 5 min");
    game.screenshot("popup-maintenance-scheduled");
    popup.init(Maintenance::MAINTENANCE_STARTS_IN_10_MIN);
    game.screenshot("popup-maintenance-warning");
    popup.init(Maintenance::MAINTENANCE_STARTS_NOW);
    game.screenshot("popup-maintenance-closed");
}

TEST_F(PopupScreens, OfTheGame)
{
    startInLobby();
    // The list type is written out because it can't be deduced from nested braces. The name is a
    // std::string so that it can be appended to the literal "popup-".
    for (const auto& [type, name] : std::initializer_list<std::pair<std::string_view, std::string>>{
             {Type::FORCE_UPDATE_POPUP, "update-forced"},
             {Type::RECOMMENDED_UPDATE_POPUP, "update-recommended"},
             {Type::RECONNECTING_GAME, "reconnecting"},
             {Type::KICKED_NOTIFICATION, "kicked"},
             {Type::ERROR_TABLE_NOT_FOUND, "table-not-found"},
             {Type::LEAVE_GAME, "leave-game"},
             {Type::RATE_APP, "rate-app"},
             {Type::SUPPORT, "support"},
             {Type::CONFIRMATION, "confirmation"}}) {
        open(type);
        game.screenshot("popup-" + name);
        // Empties the stack so that the next picture doesn't show this popup underneath.
        popups().closeAllPopups();
    }
    // The details are set before any time passes, so the popup comes in and settles with them
    // already in its layout.
    popups().addPopup<ConfirmationPopup>(Type::CONFIRMATION)->setDetailsText("Your Bonus Bank goes into your balance.");
    game.advance(SETTLING_TIME);
    game.screenshot("popup-confirmation-details");
}

TEST_F(PopupScreens, OfTheFramework)
{
    startInLobby();
    // Several types are the same as in the test before but now make the framework's popups. The
    // longer prefix of the file names keeps, for example, the two support pictures apart.
    installFrameworkRegistry();
    for (const auto& [type, name] :
         std::initializer_list<std::pair<std::string_view, std::string>>{{Type::SETTINGS, "menu"},
                                                                         {Type::SETTINGS_LOBBY, "settings-lobby"},
                                                                         {Type::SETTINGS_GAME, "settings-table"},
                                                                         {Type::FOLLOW_US, "follow-us"},
                                                                         {Type::SUPPORT, "support"},
                                                                         {Type::RATE_APP, "rate-app"},
                                                                         {Type::CONFIRMATION, "confirmation"},
                                                                         {Type::LEAVE_GAME, "leave-game"}}) {
        open(type);
        game.screenshot("popup-framework-" + name);
        popups().closeAllPopups();
    }
    // Handled outside the loop because this popup gets its texts from init, which needs the
    // concrete class.
    open<ErrorPopup>(Type::ERROR).init("Invitation error.", "Failed to send invitation.", "OK");
    game.screenshot("popup-framework-error");
}

}
}
