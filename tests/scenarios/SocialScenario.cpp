#include "engine/core/Text.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/popups/RHPlayerProfileInGamePopup.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/leaderboard/ChatBubble.hpp"
#include "games/slots/leaderboard/GizmoFrame.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/mediators/BuddyService.hpp"
#include "games/trellion/popups/EnterEmail.hpp"
#include "games/trellion/resources/AssetMessages.hpp"
#include "games/trellion/social/BuddyList.hpp"
#include "games/trellion/social/GiftList.hpp"
#include "games/trellion/social/ScrollComponent.hpp"
#include "infrastructure/buddy/BuddyRelationshipService.hpp"
#include "infrastructure/community/CommunityService.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "sandbox/server/accounts/Accounts.hpp"
#include "sandbox/server/accounts/Configuration.hpp"
#include "sandbox/server/players/Level.hpp"
#include "sandbox/server/social/Chat.hpp"
#include "sandbox/server/social/Gifting.hpp"
#include "sandbox/server/social/Relationships.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "tests/support/scenario/PushLines.hpp"
#include "tests/support/scenario/TableScenario.hpp"

namespace reelhaven {

namespace {

using namespace testing;
using sandbox::Gifting;

std::vector<std::string> idsOf(const std::vector<PlayerDetails>& players)
{
    std::vector<std::string> ids;
    ids.reserve(players.size());
    for (const PlayerDetails& player : players) {
        ids.push_back(player.playerId);
    }
    return ids;
}

class GiftingAsks;

class SocialScenario : public testing_support::TableScenario {
protected:
    /// In the lobby, once the rows' first asks have had their five minutes, every gifting status is refused; the
    /// asks from then on are noted.
    GiftingAsks refuseEveryGiftingStatus();

    void startInLobby()
    {
        game.start();
        game.advanceUntil([this] { return game.canTap("gift/tab") && !game.shows("iris"); });
        game.advance(2s);
    }

    void tapTab(const std::string& name)
    {
        game.tap(name + "/tab");
        game.advance(0.5s);
    }

    /// Taps a row's button and waits until the row has shown the outcome.
    void use(const std::string& button)
    {
        game.tap(button);
        game.advance(1.7s);
    }

    double panelX() const { return game.node("socialCenter").globalTransform().tx; }
    ScrollComponent& list(const std::string& tab) const { return game.node<ScrollComponent>(tab + "/list"); }
    bool enabled(const std::string& button) const { return game.node<engine::Button>(button).enabled(); }

    std::string bubbleAt(const sandbox::Seat& place) const
    {
        return game.node<ChatBubble>("seat" + std::to_string(place.number) + "/chatBubble").text();
    }

    std::vector<std::string> rows(const std::string& tab) const
    {
        std::vector<std::string> titles;
        for (const RowPtr& row : list(tab).elements()) {
            titles.push_back(row->title());
        }
        return titles;
    }

    sandbox::Player& player(const std::string& name)
    {
        return *std::ranges::find(server.players().all(), name, &sandbox::Player::name);
    }
    sandbox::Player& newAccount(const std::string& name)
    {
        return server.players().create({.name = name, .avatar = "Cat"});
    }
    sandbox::Relationships& relationships() { return server.module<sandbox::Relationships>(); }

    /// The server tells how many gifts the player may still collect in this period.
    void pushRemaining(int count)
    {
        server.pushToPlayer("GIFTING_PLAYER_COLLECTION_STATUS",
                            R"({"PLAYER_COLLECTION_STATUS": {"collectionsRemainingForCurrentPeriod": )" +
                                std::to_string(count) + "}}");
    }

    /// Every answer on when the period ends gives what `end` says at the moment of answering.
    void answerThePeriodsEnd(std::function<double()> end)
    {
        server.setAnswerFilter([end = std::move(end)](const sandbox::Request& request, std::string bytes) {
            return engine::contains(request.path(), "endOfGiftingPeriod")
                       ? engine::Json::object({{"endOfGiftingPeriod", end()}}).dump()
                       : bytes;
        });
    }

    void receiveGifts(int count, engine::Seconds life = 1h)
    {
        for (int gift = 0; gift < count; ++gift) {
            server.module<Gifting>().deliver(player("Ingrid"), server.player(), life);
        }
        game.advance(1s);
    }
};

/// Every answer on players' details gives the player a level of 0, as a server does for one who has not played yet.
TEST_F(SocialScenario, APlayerAtLevelZeroHasACardWithTheLevelAndNoRankTitle)
{
    server.setAnswerFilter([this](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.path(), "social/players")) {
            return bytes;
        }
        const engine::Json reply = engine::Json::parse(bytes);
        engine::Json players = engine::Json::array();
        for (engine::Json player : reply.items()) {
            if (player["playerId"].text() == server.player().id && player.has("level")) {
                player.set("level", 0);
            }
            players.push(player);
        }
        return players.dump();
    });
    const auto levelsAsked = [this] {
        return std::ranges::count_if(server.requests("social/players"), [](const sandbox::Request& request) {
            return engine::contains(request.target, "details=level&");
        });
    };
    startInLobby();
    // The lobby takes the level and asks no more.
    EXPECT_EQ(levelsAsked(), 1);

    game.tap("lobby/avatar_component");
    game.advance(1s);
    EXPECT_EQ(game.text("text_level"), "0");
    EXPECT_EQ(game.text("text_rank"), "");
    EXPECT_EQ(game.node<engine::Image>("PLAYER_PROFILE_IN_LOBBY/medal").texture()->name, "medal_beginner");
    game.advance(60s);
    EXPECT_EQ(levelsAsked(), 1);
    game.tap("button_close");
    game.advance(1s);
    sitDown();
    expectToFollowTheServer();
}

/// The server holds more gifts for the player than the list shows, from a week of gifts of thousands of buddies, and
/// then one more that is to be collected within the hour.
class ManyGiftsScenario : public SocialScenario, public WithParamInterface<int> {};

TEST_P(ManyGiftsScenario, TheFirstAreListedTheNewestIsCollectedByTouchAndTheNextComesIn)
{
    const int waiting = GetParam();
    server.setAnswerFilter([waiting](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.path(), "gifting/get")) {
            return bytes;
        }
        engine::Json reply = engine::Json::parse(bytes);
        engine::Json gifts = reply["userToUserGifts"];
        const double inAWeek = engine::epochMillis() + 7 * 24 * 3600 * 1000.0;
        // The server lists them newest first, and the list takes them soonest to expire first.
        for (int gift = waiting - 1; gift >= 0; --gift) {
            gifts.push(engine::Json::object({{"giftId", "week" + std::to_string(gift)},
                                             {"sender", std::to_string(20'000 + gift % 2'000)},
                                             {"expiry", engine::numberToText(inAWeek + gift)},
                                             {"acknowledged", false}}));
        }
        return reply.set("userToUserGifts", gifts).dump();
    });
    startInLobby();
    tapTab("gift");
    const std::vector<RowPtr>& rows = list("gift").elements();
    const auto weekRows = [&rows] {
        std::vector<std::string> names;
        for (const RowPtr& row : rows) {
            if (row->name().starts_with("gift_week")) {
                names.push_back(row->name());
            }
        }
        return names;
    };
    const auto firstWeeks = [](int count) {
        std::vector<std::string> names;
        for (int gift = 0; gift < count; ++gift) {
            names.push_back("gift_week" + std::to_string(gift));
        }
        return names;
    };
    const auto giftRows = [&rows] {
        return std::ranges::count_if(rows, [](const RowPtr& row) {
            return row->name().starts_with("gift_") && row->name() != "gift_bonus_gift_id";
        });
    };
    // The sandbox's own gifts come first, then as many of the week's as the list shows, in the order of their expiry.
    EXPECT_EQ(giftRows(), GiftList::GIFT_ROWS);
    const auto shown = static_cast<int>(weekRows().size());
    ASSERT_GT(shown, 1);
    EXPECT_EQ(weekRows(), firstWeeks(shown));
    EXPECT_THAT(rows.back()->name(), StartsWith("sendTo"));

    // The new gift expires first, so it takes the place of the last week's gift, after the rows that were there.
    server.module<Gifting>().deliver(player("Ingrid"), server.player(), 1h);
    game.advance(2s);
    const std::string newest =
        "gift_" + std::to_string(engine::toInt32(server.player().state["giftsReceived"].number()));
    const auto at = [&rows](const std::string& name) {
        return std::ranges::find(rows, name, &engine::Node::name) - rows.begin();
    };
    EXPECT_EQ(weekRows(), firstWeeks(shown - 1));
    EXPECT_EQ(at(newest), at("gift_week" + std::to_string(shown - 2)) + 1);

    for (int flings = 0; flings < 100 && !game.canTap(newest + "/fixed"); ++flings) {
        game.drag("gift/list", {0, -500}, 0.03s);
        game.advance(1s);
    }
    const double balance = server.player().balance;
    use(newest + "/fixed");
    EXPECT_GT(server.player().balance, balance);

    // The collected gift makes room for the next, which comes in at the end of the gifts.
    EXPECT_EQ(weekRows(), firstWeeks(shown));
    EXPECT_EQ(at("gift_week" + std::to_string(shown - 1)), at(newest) + 1);
    tapTab("gift");
    sitDown();
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, ManyGiftsScenario, Values(502, 5'000));

/// A long-standing player has ten thousand buddies more than the sandbox's own, named so that their order by name,
/// which takes no account of case, is the reverse of the server's.
TEST_F(SocialScenario, TenThousandBuddiesListTheFirstOfEachSectionByNameAndTheNextComesInAsOneGoes)
{
    constexpr int CROWD = 10'001;
    const auto nameOf = [](int buddy) {
        const std::string number = std::to_string(100'000 + CROWD - 1 - buddy).substr(1);
        return (buddy % 2 == 0 ? "mate " : "Mate ") + number;
    };
    server.setAnswerFilter([&nameOf](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.path(), "social/buddiesNames")) {
            return bytes;
        }
        engine::Json reply = engine::Json::parse(bytes);
        engine::Json buddies = reply["buddies"];
        for (int buddy = 0; buddy < CROWD; ++buddy) {
            buddies.push(engine::Json::array({std::to_string(30'000 + buddy), nameOf(buddy)}));
        }
        return reply.set("buddies", buddies).dump();
    });
    startInLobby();
    tapTab("buddy");
    const auto crowd = [&nameOf](int first, int count) {
        std::vector<std::string> names;
        for (int buddy = CROWD - 1 - first; buddy > CROWD - 1 - first - count; --buddy) {
            names.push_back(nameOf(buddy));
        }
        return names;
    };
    const auto section = [](std::vector<std::string> names, std::size_t from, std::size_t count) {
        return std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(from),
                                        names.begin() + static_cast<std::ptrdiff_t>(from + count));
    };
    // Those at a table, then the first hundred of the others: Honey, and the crowd from "mate 00000" on.
    std::vector<std::string> offline{"Honey"};
    std::ranges::copy(crowd(0, 99), std::back_inserter(offline));
    ASSERT_EQ(rows("buddy").size(), 3 + BuddyList::ROWS_PER_SECTION);
    EXPECT_THAT(section(rows("buddy"), 0, 3), ElementsAre("Bruno", "Ingrid", "Priya"));
    EXPECT_EQ(section(rows("buddy"), 3, 100), offline);

    // The buddies to send a gift to are one section by name. Bruno, who was online before the names came, is not
    // announced to it.
    std::vector<std::string> recipients{"Honey", "Ingrid"};
    std::ranges::copy(crowd(0, 98), std::back_inserter(recipients));
    const auto sendRows = [this] {
        std::vector<std::string> names;
        for (const RowPtr& row : list("gift").elements()) {
            if (row->name().starts_with("sendTo")) {
                names.push_back(row->title());
            }
        }
        return names;
    };
    EXPECT_EQ(sendRows(), recipients);

    // The first of the crowd is a buddy no more: the next by name takes the last place of the buddy list, and she keeps
    // her row to send a gift from.
    const std::string first = std::to_string(30'000 + CROWD - 1);
    server.pushToPlayer("PLAYER_RELATIONSHIP", R"({")" + first + R"(": {"nickname": ")" + nameOf(CROWD - 1) +
                                                   R"(", "relationshipType": "NO_RELATIONSHIP"}})");
    game.advance(2s);
    offline.erase(offline.begin() + 1);
    offline.push_back(crowd(99, 1).front());
    EXPECT_EQ(section(rows("buddy"), 3, 100), offline);
    EXPECT_EQ(sendRows(), recipients);

    // The last row is reached by touch.
    for (int flings = 0; flings < 100 && !list("buddy").elements().back()->onStage(); ++flings) {
        game.drag("buddy/list", {0, -500}, 0.03s);
        game.advance(1s);
    }
    EXPECT_TRUE(game.shows("buddy/list/" + list("buddy").elements().back()->name()));
    tapTab("buddy");
    sitDown();
    expectToFollowTheServer();
}

TEST_F(SocialScenario, ABuddyNamedInAMillionEmojiIsShownCutInTheBuddyList)
{
    std::string emoji;
    for (int letter = 0; letter < 1'000'000; ++letter) {
        emoji += "\xF0\x9F\x98\x80";
    }
    server.setAnswerFilter([&emoji](const sandbox::Request& request, std::string bytes) {
        if (engine::contains(request.path(), "buddiesNames")) {
            bytes = engine::replaceAll(bytes, "\"Ingrid\"", "\"" + emoji + "\"");
        }
        return bytes;
    });
    startInLobby();
    tapTab("buddy");
    ASSERT_EQ(game.node<SocialListElement>("buddy108").title(), emoji);
    std::string shown;
    for (int letter = 0; letter < 8; ++letter) {
        shown += "\xF0\x9F\x98\x80";
    }
    EXPECT_THAT(game.texts("buddy108/label"), ElementsAre(shown + "..."));
    tapTab("buddy");
    sitDown();
    expectToFollowTheServer();
}

using SocialScreens = SocialScenario;

TEST_F(SocialScenario, TabsOpenSwitchDragAndCloseThePanel)
{
    startInLobby();
    const double edge = panelX();
    EXPECT_FALSE(game.shows("chat") || game.shows("gift/content"));
    EXPECT_EQ(game.text("gift/counter"), "4");
    EXPECT_EQ(game.text("buddy/counter"), "1");

    tapTab("gift");
    EXPECT_EQ(panelX(), edge - 600);
    tapTab("buddy");
    EXPECT_EQ(panelX(), edge - 600);
    EXPECT_TRUE(game.shows("buddy/content") && !game.shows("gift/content"));
    tapTab("buddy");
    EXPECT_EQ(panelX(), edge);
    EXPECT_FALSE(game.shows("buddy/content"));

    game.drag("buddy/tab", {-900, 0});
    EXPECT_EQ(panelX(), edge - 600);
    game.advance(0.5s);
    game.drag("gift/tab", {300, 0});
    game.advance(0.5s);
    EXPECT_EQ(panelX(), edge);

    // A tab is caught while the panel closes, and let go when it has closed.
    tapTab("gift");
    game.tap("gift/tab");
    game.advance(0.15s);
    game.drag("gift/tab", {-50, 0});
    game.advance(0.5s);
    EXPECT_EQ(panelX(), edge - 600);
    EXPECT_TRUE(game.shows("gift/content"));
}

TEST_F(SocialScenario, AFlungListGlidesToItsEndAndAttachesOnlyTheRowsNearTheWindow)
{
    startInLobby();
    receiveGifts(30);
    tapTab("gift");
    const ScrollComponent& gifts = list("gift");
    const engine::Sprite& content = gifts.container();
    EXPECT_FALSE(gifts.elements().back()->onStage());

    game.drag("gift/list", {0, -200}, 0.1s);
    game.advance(1.5s);
    EXPECT_LT(content.y(), -600);
    for (int flings = 0; flings < 3; ++flings) {
        game.drag("gift/list", {0, -250}, 0.1s);
        game.advance(1.5s);
    }
    EXPECT_EQ(content.y(), 650 - gifts.totalHeight());
    EXPECT_TRUE(gifts.elements().back()->onStage() && !gifts.elements().front()->onStage());

    // A drag that starts on a button is no press, although the button stays under the finger.
    game.drag("sendTo108/send", {0, 200}, 2s);
    game.advance(2s);
    EXPECT_EQ(server.count("gifting/send"), 0);

    tapTab("buddy");
    game.drag("buddy108", {0, -200});
    game.advance(1.5s);
    EXPECT_EQ(list("buddy").container().y(), 0);
}

TEST_F(SocialScenario, RequestsAreAcceptedAndRejectedAndAFormerBuddyLosesTheRow)
{
    startInLobby();
    sandbox::Player& anna = newAccount("anna");
    relationships().request(anna, server.player());
    game.advance(2s);
    tapTab("buddy");
    EXPECT_THAT(rows("buddy"), ElementsAre("anna", "Bruno", "Ingrid", "Priya", "Honey", "Pixel"));
    EXPECT_EQ(game.text("buddy/counter"), "2");

    game.tap("buddy112/accept");
    game.tap("buddy" + anna.id + "/reject");
    game.advance(4s);
    EXPECT_THAT(rows("buddy"), ElementsAre("Bruno", "Ingrid", "Priya", "Honey", "Pixel"));
    EXPECT_THAT(server.player().buddies, AllOf(Contains("112"), Not(Contains(anna.id))));
    EXPECT_FALSE(game.shows("buddy/counter") || game.showsText("REQUESTS"));
    EXPECT_TRUE(game.canTap("buddy112/join"));

    relationships().separate(server.player(), player("Honey"));
    server.module<sandbox::Tables>().tableOf(player("Ingrid"))->leave(player("Ingrid"));
    server.pushToPlayer("PLAYER_STATUS", R"({"9": {"online": true}, "104": 7, "112": {"online": false}})");
    game.advance(2s);
    EXPECT_THAT(rows("buddy"), ElementsAre("Priya", "Bruno", "Ingrid", "Pixel"));
    EXPECT_FALSE(game.shows("buddy108/join"));
}

/// The names tell that a player is a buddy, and those that come with them are the buddies offline: one whose presence
/// came first, online, is a buddy to send a gift to all the same.
TEST_F(SocialScenario, ABuddyWhosePresenceComesBeforeTheNamesGetsARowAndOneToSendAGiftTo)
{
    startInLobby();
    const std::string id = newAccount("Early").id;
    server.player().buddies.insert(server.player().buddies.end(), id);
    server.pushToPlayer("PLAYER_STATUS", R"({")" + id + R"(": {"online": true}})");
    game.advance(2s);
    EXPECT_THAT(rows("buddy"), Not(Contains("Early")));
    EXPECT_THAT(rows("gift"), Not(Contains("Early")));

    Services::dispatcher().dispatch(PlayerLoggedIn{server.player().id});
    game.advance(2s);
    EXPECT_THAT(rows("buddy"), Contains("Early"));
    EXPECT_THAT(rows("gift"), Contains("Early"));

    tapTab("gift");
    const std::string send = "sendTo" + id + "/send";
    for (int flings = 0; flings < 10 && !game.canTap(send); ++flings) {
        game.drag("gift/list", {0, -500}, 0.03s);
        game.advance(1s);
    }
    use(send);
    EXPECT_EQ(server.lastRequest("gifting/send").body, "csvPlayerIds=" + id);
    EXPECT_FALSE(enabled(send));
}

TEST_F(SocialScenario, ARowShowsItsDetailsAndLeadsToTheBuddysTable)
{
    startInLobby();
    tapTab("buddy");
    use("buddy108/background");
    EXPECT_THAT(game.texts("buddy108/details"), UnorderedElementsAre("25", "Millionaire", "1", "530,050"));
    use("buddy104/background");
    EXPECT_THAT(game.texts("buddy/list"), Not(Contains("Millionaire")));

    game.tap("buddy108/join");
    game.advanceUntil([this] { return game.shows("gameView") && !game.shows("iris"); });
    sandbox::Table& joined = *server.module<sandbox::Tables>().tableOf(player("Ingrid"));
    EXPECT_TRUE(joined.seatOf(server.player()));
    const std::string seatOfBuddy = "seat" + std::to_string(joined.seatOf(player("Ingrid"))->number);
    EXPECT_EQ(game.node<GizmoFrame>(seatOfBuddy + "/frame").type(), GizmoFrame::TYPE_FRIEND);
    tapTab("buddy");
    EXPECT_TRUE(game.shows("buddy104/onlineRing") && !game.shows("buddy104/join"));
}

TEST_F(SocialScenario, AnOpenRowShowsAtOnceWhereTheBuddyPlays)
{
    startInLobby();
    tapTab("buddy");
    game.tap("buddy108/background");
    ASSERT_TRUE(game.shows("buddy108/location"));
    double alpha = 1;
    for (const engine::Node* node = &game.node("buddy108/location"); node; node = node->parent()) {
        alpha *= node->alpha();
    }
    EXPECT_NEAR(alpha, 0.8, 0.01);

    game.advance(1s);
    game.tap("buddy108/background");
    game.advance(0.2s);
    EXPECT_FALSE(game.shows("buddy108/location"));
}

TEST_F(SocialScenario, TheBonusAndEachKindOfGiftAreCollectedUpToTheLimit)
{
    startInLobby();
    receiveGifts(4);
    tapTab("gift");
    EXPECT_EQ(game.text("gift/title"), "Collect (5) and send gifts");

    // The chips of a gift from another player are counted in larger figures, which shrink to fit their box.
    const auto amountLooks = [this] {
        const auto& amount = game.node<TextFieldOrvane>("chipAnimation/amount");
        return std::tuple(amount.fontSize(), amount.autoScale(), amount.designedWidth(), amount.designedHeight());
    };
    use("gift_bonus_gift_id/collect");
    EXPECT_EQ(game.text("chipAnimation"), "5,000");
    EXPECT_EQ(amountLooks(), std::tuple(30, false, 200, 50));
    EXPECT_THAT(game.text("gift_bonus_gift_id/label"), StartsWith("Collect in 00:14:5"));
    use("gift_welcome/collect");
    use("gift_lucky-start/collect");
    EXPECT_EQ(game.text("balance_component/value"), "117,500");
    use("gift_3/mystery");
    EXPECT_EQ(server.lastRequest("gifting/collect/").path(), "/api/1.0/gifting/collect/3/GAMBLE");
    EXPECT_EQ(amountLooks(), std::tuple(50, true, 80, 70));

    tapTab("buddy");
    tapTab("gift");
    for (const std::string id : {"1", "2", "4", "5"}) {
        use("gift_" + id + "/fixed");
    }
    EXPECT_EQ(game.text("balance_component/value"), formatChips(server.player().balance));
    EXPECT_THAT(game.text("gift/title"), MatchesRegex("Collect in ..:..:.. and send gifts"));
    EXPECT_FALSE(enabled("gift_6/fixed") || enabled("gift_6/mystery"));
    EXPECT_EQ(game.text("gift/counter"), "1");
}

/// The server pays for each gift and answers with a reward that is missing, no number, below 0 or beyond any gift. The
/// collection stands, the chips fly without an amount, and the balance is the server's.
TEST_F(SocialScenario, AGiftCollectedWithoutARewardThatMakesSenseIsCollectedAndShowsNoAmount)
{
    std::optional<engine::Json> reward;
    server.setAnswerFilter([&reward](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.path(), "gifting/collect/")) {
            return bytes;
        }
        engine::Json reply = engine::Json::parse(bytes);
        engine::Json answer = engine::Json::object();
        for (const auto& [key, value] : reply.members()) {
            if (key != "reward") {
                answer.set(key, value);
            }
        }
        if (reward) {
            answer.set("reward", *reward);
        }
        return answer.dump();
    });
    startInLobby();
    receiveGifts(4);
    tapTab("gift");
    const std::optional<engine::Json> rewards[]{std::nullopt, engine::Json("lots"), engine::Json(-5),
                                                engine::Json(1e300)};
    for (int gift = 1; const std::optional<engine::Json>& given : rewards) {
        reward = given;
        const double balance = server.player().balance;
        const std::string row = "gift_" + std::to_string(gift++);
        use(row + "/fixed");
        EXPECT_GT(server.player().balance, balance);
        EXPECT_TRUE(game.node<GiftRow>(row).collected()) << row;
        EXPECT_EQ(game.text("chipAnimation"), "") << row;
    }
    game.advance(2s);
    EXPECT_EQ(game.text("balance_component/value"), formatChips(server.player().balance));
    tapTab("gift");
    sitDown();
    expectToFollowTheServer();
}

TEST_F(SocialScenario, AGiftWhoseNewsWasLostIsListedAndCounted)
{
    // The news is spoilt and the status after it lost, and a fresh subscriber is not told of the gift itself.
    bool armed = false;
    int spoilt = 0;
    testing_support::changePushLines(server, [&armed, &spoilt](std::string& line) {
        if (!armed || !line.starts_with("U,")) {
            return;
        }
        if (spoilt == 0 && engine::contains(line, "GIFT_RECEIVED")) {
            line += "|x";
            ++spoilt;
        } else if (spoilt == 1 && engine::contains(line, "PLAYER_COLLECTION_STATUS")) {
            line = "PROBE";
            ++spoilt;
        }
    });
    startInLobby();
    tapTab("gift");
    const auto fromIngrid = [this] { return std::ranges::count(rows("gift"), "Ingrid"); };
    const auto before = fromIngrid();
    game.settle();
    armed = true;
    receiveGifts(1);
    // What the damage lost is fetched once the player's item has been quiet for some seconds.
    game.advance(10s);

    EXPECT_EQ(spoilt, 2);
    EXPECT_EQ(fromIngrid(), before + 1);
    EXPECT_EQ(game.text("gift/counter"), "5");
    EXPECT_EQ(game.text("gift/title"), "Collect (5) and send gifts");
}

TEST_F(SocialScenario, AGiftFromTheGameIsDescribedInWhiteOnOneLineThatShrinksToFit)
{
    startInLobby();
    tapTab("gift");
    const auto& description = game.node<TextFieldOrvane>("gift_welcome/description");
    EXPECT_EQ(description.text(), "10,000 chips on the house");
    EXPECT_EQ(description.fontSize(), 30);
    EXPECT_EQ(description.color(), engine::WHITE);
    EXPECT_TRUE(description.autoScale() && !description.multiline());
    EXPECT_EQ(description.designedWidth(), 370);
    EXPECT_EQ(description.designedHeight(), 30);
    EXPECT_EQ(description.vAlign(), engine::VAlign::Center);
}

TEST_F(SocialScenario, AGiftTitleOfAMillionLettersCostsWhatItsRowShowsAndTheGoodListFollows)
{
    // The words run on for as long as the title is, so that only the box can end its row.
    const auto giftTitled = [](const std::string& id, std::size_t length) {
        std::string title;
        while (title.size() < length) {
            title += "Endless chips ";
        }
        title.resize(length);
        return R"({"userToUserGifts": [], "appToUserGifts": [{"promoId": ")" + id +
               R"(", "gameType": "SLOTS", "expiry": "9000000000000", "amount": 500, "description": "Chips",
               "title": ")" +
               title + "\"}]}";
    };
    const auto titleLengths = [this] {
        std::vector<std::size_t> lengths;
        for (const std::string& title : rows("gift")) {
            lengths.push_back(title.size());
        }
        return lengths;
    };
    const auto letters = [this](const std::string& id) {
        return game.node<TextFieldOrvane>("gift_" + id + "/label").numChildren();
    };

    server.answer("gifting/get", giftTitled("endless", 100'000)).once();
    startInLobby();
    tapTab("gift");
    ASSERT_THAT(titleLengths(), Contains(100'000));
    const std::size_t laidOut = letters("endless");
    EXPECT_LT(laidOut, 1'000U);

    // A longer title lays out no more letters than one that already runs out of its row. The newer list no longer
    // holds the gift of the shorter one, which goes.
    tapTab("gift");
    server.answer("gifting/get", giftTitled("boundless", 1'000'000)).once();
    receiveGifts(1);
    tapTab("gift");
    ASSERT_THAT(titleLengths(), AllOf(Contains(1'000'000), Not(Contains(100'000))));
    EXPECT_EQ(letters("boundless"), laidOut);

    // The good list follows, and the game plays on.
    tapTab("gift");
    receiveGifts(1);
    tapTab("gift");
    EXPECT_THAT(rows("gift"), Contains("Welcome to the show"));
    EXPECT_THAT(titleLengths(), Each(Lt(100U)));
    EXPECT_TRUE(game.canTap("gift_welcome/collect"));
    tapTab("gift");
    sitDown();
    expectToFollowTheServer();
}

TEST_F(SocialScenario, TheServersGiftListSetsAgainWhatADamagedOneSetAndDropsWhatItNoLongerHolds)
{
    // Well formed, but the title runs on, and the amount, the sender and a whole gift are not the server's.
    const std::string endless(100'000, 'x');
    const std::string damaged = R"({"userToUserGifts": [
        {"giftId": "1", "sender": "108", "expiry": "9000000000000", "acknowledged": false}], "appToUserGifts": [
        {"promoId": "made-up", "gameType": "SLOTS", "expiry": "9000000000000", "amount": 500,
         "title": "Free chips", "description": "Chips"},
        {"promoId": "welcome", "gameType": "SLOTS", "expiry": "9000000000000", "amount": 7,
         "description": "Seven chips", "title": ")" +
                                endless + R"("}]})";
    server.answer("gifting/get", damaged).once();
    startInLobby();
    tapTab("gift");
    ASSERT_THAT(rows("gift"), AllOf(Contains(endless), Contains("Free chips")));
    ASSERT_EQ(game.node<SocialListElement>("gift_1").title(), "Ingrid");

    // The server's own list comes with the news of a gift, and the rows follow it while the tab is open.
    receiveGifts(1);
    EXPECT_THAT(rows("gift"),
                AllOf(Contains("Welcome to the show"), Not(Contains(endless)), Not(Contains("Free chips"))));
    EXPECT_EQ(game.text("gift_welcome/description"), "10,000 chips on the house");
    EXPECT_EQ(game.node<SocialListElement>("gift_1").title(), "Priya");
    use("gift_welcome/collect");
    EXPECT_EQ(game.text("chipAnimation"), "10,000");
    use("gift_1/fixed");
    game.advance(1.5s);
    use("gift_1/send");
    EXPECT_EQ(server.lastRequest("gifting/send").body, "csvPlayerIds=104");

    // A list without the gifting API's answer says nothing of the gifts that only that gives.
    log.allowErrors("app-gifts");
    server.fail("v1/app-gifts").once();
    receiveGifts(1);
    EXPECT_THAT(rows("gift"), Contains("A lucky start"));
    tapTab("gift");
    sitDown();
    expectToFollowTheServer();
}

TEST_F(SocialScenario, AGiftThatADamagedListLetExpireTooEarlyIsThereToCollectOnceTheServersListComes)
{
    const std::string tooEarly = engine::numberToText(engine::epochMillis() + 60'000);
    server
        .answer("gifting/get", R"({"appToUserGifts": [{"promoId": "welcome", "gameType": "SLOTS", "expiry": ")" +
                                   tooEarly + R"(", "amount": 10000, "title": "Welcome to the show",
                                   "description": "10,000 chips on the house"}]})")
        .once();
    startInLobby();
    tapTab("gift");
    game.advance(60s);
    ASSERT_EQ(game.text("gift_welcome/description"), "expired");

    receiveGifts(1);
    EXPECT_EQ(game.text("gift_welcome/description"), "10,000 chips on the house");
    use("gift_welcome/collect");
    EXPECT_EQ(game.text("chipAnimation"), "10,000");
}

TEST_F(SocialScenario, AGiftBeingCollectedStaysUnderTheFingerWhenTheServerNoLongerListsItAndGoesWithTheNextShow)
{
    startInLobby();
    tapTab("gift");
    server.hang("gifting/collect/");
    game.tap("gift_1/fixed");
    server.answer("gifting/get", R"({"userToUserGifts": []})").once();
    receiveGifts(1);
    const auto hasRow = [this](const std::string& name) {
        return std::ranges::count(list("gift").elements(), name, &engine::Node::name) == 1;
    };
    ASSERT_TRUE(hasRow("gift_1") && !hasRow("gift_2"));

    server.release();
    game.advance(3s);
    use("gift_1/send");
    EXPECT_EQ(server.lastRequest("gifting/send").body, "csvPlayerIds=104");
    tapTab("gift");
    tapTab("gift");
    EXPECT_FALSE(hasRow("gift_1"));
}

TEST_F(SocialScenario, AnOlderGiftListThatEndsLateTakesNoGiftAwayFromTheNewerOne)
{
    const auto listed = [this](const std::string& id) {
        return std::ranges::count(list("gift").elements(), "gift_" + id, &engine::Node::name) == 1;
    };
    startInLobby();
    tapTab("gift");
    // The first load has read the gifts and waits for their senders while the second one comes and goes.
    server.delay("gifting/status", 5s).whenBodyHas("125").once();
    receiveGifts(1);
    receiveGifts(1);
    ASSERT_TRUE(listed("3") && listed("4"));
    game.advance(5s);
    EXPECT_TRUE(listed("3") && listed("4"));
}

TEST_F(SocialScenario, ABuddysRunOnNameIsSetAgainByTheServersNextWordOnHer)
{
    // Each buddy store asks for the names, and is told a name that runs on.
    const std::string endless(100'000, 'x');
    bool damaging = true;
    server.setAnswerFilter([&](const sandbox::Request& request, std::string bytes) {
        if (damaging && engine::contains(request.path(), "buddiesNames")) {
            bytes = engine::replaceAll(bytes, "\"Ingrid\"", "\"" + endless + "\"");
        }
        return bytes;
    });
    startInLobby();
    damaging = false;
    const auto titleOf = [this](const std::string& row) { return game.node<SocialListElement>(row).title(); };
    ASSERT_EQ(titleOf("sendTo108"), endless);
    ASSERT_EQ(titleOf("buddy108"), endless);

    // Her details come when her row is opened, and her presence when she leaves her table.
    tapTab("buddy");
    use("buddy108/background");
    EXPECT_EQ(titleOf("buddy108"), "Ingrid");
    server.module<sandbox::Tables>().tableOf(player("Ingrid"))->leave(player("Ingrid"));
    game.advance(2s);
    EXPECT_EQ(titleOf("sendTo108"), "Ingrid");
    EXPECT_THAT(rows("buddy"), Contains("Ingrid"));

    // A buddy no more keeps her row to send a gift from while the list lives.
    relationships().separate(server.player(), player("Ingrid"));
    game.advance(2s);
    EXPECT_THAT(list("gift").elements(), Contains(Pointee(Property(&engine::Node::name, "sendTo108"))));
    tapTab("buddy");
    sitDown();
    expectToFollowTheServer();
}

/// A log-in's answer on the buddies' names holds no list, or an empty one: nobody is added and nobody is taken away,
/// and the buddies that the store holds are announced as after any log-in.
TEST_F(SocialScenario, ALogInsNamesWithoutAListAnnounceTheBuddiesHeld)
{
    log.allowErrors("");
    startInLobby();
    const std::size_t held = Services::buddyService().getAllBuddies().size();
    ASSERT_GT(held, 0U);
    std::vector<std::size_t> announced;
    game.node("buddy").on(BuddyEvent::UPDATE_BUDDIES, game.node("buddy").lifetime(),
                          [&announced](const Buddies& buddies) { announced.push_back(buddies.size()); });
    for (const char* answer : {"{}", R"({"buddies": []})"}) {
        server.answer("social/buddiesNames", answer).once();
        Services::dispatcher().dispatch(PlayerLoggedIn{server.player().id});
        game.advance(1s);
        EXPECT_EQ(Services::buddyService().getAllBuddies().size(), held) << answer;
    }
    const std::size_t offline = std::ranges::count(Services::buddyService().getAllBuddies(), false,
                                                   [](const BuddyPtr& buddy) { return buddy->online; });
    EXPECT_THAT(announced, ElementsAre(offline, offline));
}

/// Ways for a server to refuse a lookup.
struct RefusedLookup {
    const char* what;
    std::function<sandbox::TestServer::Fault&(sandbox::TestServer&, std::string path)> refuse;
};

const auto REFUSED_LOOKUPS =
    Values(RefusedLookup{"CutShort",
                         [](sandbox::TestServer& server, std::string path) -> sandbox::TestServer::Fault& {
                             return server.answer(std::move(path), R"([{"playerId": )");
                         }},
           RefusedLookup{"Failed",
                         [](sandbox::TestServer& server, std::string path) -> sandbox::TestServer::Fault& {
                             return server.answer(std::move(path), "{}", 500);
                         }},
           RefusedLookup{"Broken", [](sandbox::TestServer& server, std::string path) -> sandbox::TestServer::Fault& {
                             return server.fail(std::move(path));
                         }});

class RefusedLookupScenario : public SocialScenario, public WithParamInterface<RefusedLookup> {};

/// A buddy's gifting status whose lookup is refused is asked for once in five minutes, as one that was answered is: a
/// row that asks within that time is answered at once from what the store knows, and the row follows the first good
/// answer.
TEST_P(RefusedLookupScenario, AGiftingStatusIsAskedForOnceInFiveMinutesAndARowThatAsksMeanwhileIsAnsweredAtOnce)
{
    log.allowErrors("");
    const auto asked = [this] {
        return std::ranges::count(server.requests("gifting/status"), "csvPlayerIds=108", &sandbox::Request::body);
    };
    GetParam().refuse(server, "gifting/status").whenBodyHas("csvPlayerIds=108");
    startInLobby();
    ASSERT_EQ(asked(), 1);
    // The refused lookup answers nothing, so the row keeps the button that it was built with.
    EXPECT_TRUE(enabled("sendTo108/send"));

    // Her row asks again, as it does whenever it comes into view: nothing is known of her, so she is not giftable.
    game.advance(10s);
    game.node("sendTo108").dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, std::string("108"));
    EXPECT_FALSE(enabled("sendTo108/send"));
    EXPECT_EQ(asked(), 1);

    // However long the refusals go on, she is asked about at most once in five minutes.
    std::vector<engine::Seconds> asks;
    for (int second = 0; second < 10 * 60; ++second) {
        const long before = asked();
        game.advance(1s);
        if (second % 30 == 0) {
            game.node("sendTo108").dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, std::string("108"));
        }
        if (asked() > before) {
            asks.push_back(engine::now());
        }
    }
    ASSERT_THAT(asks, SizeIs(AllOf(Ge(1U), Le(2U))));
    for (std::size_t ask = 1; ask < asks.size(); ++ask) {
        EXPECT_GE(asks[ask] - asks[ask - 1], 300s);
    }
    EXPECT_FALSE(enabled("sendTo108/send"));

    // The next lookup is answered, and her row follows it without asking.
    server.behave();
    game.advance(20min);
    EXPECT_TRUE(enabled("sendTo108/send"));
}

INSTANTIATE_TEST_SUITE_P(, RefusedLookupScenario, REFUSED_LOOKUPS,
                         [](const TestParamInfo<RefusedLookup>& row) { return row.param.what; });

/// The moments at which the server was asked about each player's gifting status, noted as the game plays.
class GiftingAsks {
public:
    explicit GiftingAsks(const sandbox::TestServer& server)
        : _server(server)
        , _seen(server.requests("gifting/status").size())
    {
    }

    /// Plays `time`, a second at a time, noting the asks as they are sent.
    void play(testing_support::Game& game, engine::Seconds time)
    {
        for (engine::Seconds played{0}; played < time; played += 1s) {
            game.advance(1s);
            const std::vector<sandbox::Request> requests = _server.requests("gifting/status");
            for (; _seen < requests.size(); ++_seen) {
                for (const std::string& id : engine::split(requests[_seen].text("csvPlayerIds"), ",")) {
                    _asks[id].push_back(engine::now());
                }
            }
        }
    }

    std::vector<engine::Seconds> gapsAbout(const std::string& playerId) const
    {
        std::vector<engine::Seconds> gaps;
        if (const auto asks = _asks.find(playerId); asks != _asks.end()) {
            for (std::size_t ask = 1; ask < asks->second.size(); ++ask) {
                gaps.push_back(asks->second[ask] - asks->second[ask - 1]);
            }
        }
        return gaps;
    }

private:
    const sandbox::TestServer& _server;
    std::size_t _seen;
    std::map<std::string, std::vector<engine::Seconds>> _asks;
};

GiftingAsks SocialScenario::refuseEveryGiftingStatus()
{
    startInLobby();
    game.advance(5min);
    server.answer("gifting/status", "{}", 500);
    return GiftingAsks(server);
}

/// Every gifting status is refused, and two rows ask 200 s apart: the retry of the first leaves out the second, whose
/// ask is too recent, and asks about her at the next retry, so nobody is asked about twice in five minutes.
TEST_F(SocialScenario, ARetryOfRefusedGiftingStatusesWaitsForEachPlayersFiveMinutesToRunOut)
{
    log.allowErrors("");
    GiftingAsks asks = refuseEveryGiftingStatus();
    game.node("sendTo108").dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, std::string("108"));
    asks.play(game, 200s);
    game.node("sendTo125").dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, std::string("125"));
    asks.play(game, 30min);
    for (const char* id : {"108", "125"}) {
        EXPECT_THAT(asks.gapsAbout(id), AllOf(Not(IsEmpty()), Each(Ge(300s)))) << id;
    }
}

/// Every gifting status is refused, and another account logs in while a row waits for the retry of the previous
/// player's lookup. The row asks for the new player: the lookup goes out at once, as for anybody not asked about yet,
/// and is retried after the first pause, without what the previous player's refusals had earned.
TEST_F(SocialScenario, AnotherAccountsLogInStartsTheGiftingStatusRetryAfresh)
{
    log.allowErrors("");
    refuseEveryGiftingStatus();
    // The stores of buddies ask about every buddy at once at a log-in; a row asks about its player alone.
    const auto asksAboutTheRow = [this, before = server.requests("gifting/status").size()] {
        const std::vector<sandbox::Request> requests = server.requests("gifting/status");
        return std::count_if(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end(),
                             [](const sandbox::Request& request) { return request.text("csvPlayerIds") == "108"; });
    };
    const auto theRowAsks = [this] {
        game.node("sendTo108").dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, std::string("108"));
        game.advance(1s);
    };
    theRowAsks();
    game.advance(10s);
    ASSERT_EQ(asksAboutTheRow(), 1);
    const engine::OptionalText before = Services::playerService().playerId();
    Services::loginService().loginWithEmail().loginWithOrvane(sandbox::Accounts::DEMO_ADDRESS,
                                                              sandbox::Accounts::DEMO_PASSWORD);
    game.advance(5s);
    ASSERT_NE(Services::playerService().playerId(), before);

    theRowAsks();
    EXPECT_EQ(asksAboutTheRow(), 2);
    const engine::Seconds asked = engine::now();
    game.advanceUntil([&] { return asksAboutTheRow() == 3; }, 30min);
    EXPECT_NEAR((engine::now() - asked).count(), 300, 2);
}

/// A gifting status refused for an hour is asked for less and less often, from five minutes between two asks to
/// twenty.
TEST_F(SocialScenario, AGiftingStatusRefusedForAnHourIsAskedForLessAndLessOften)
{
    log.allowErrors("");
    GiftingAsks asks = refuseEveryGiftingStatus();
    game.node("sendTo108").dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, std::string("108"));
    asks.play(game, 1h);
    const std::vector<engine::Seconds> gaps = asks.gapsAbout("108");
    ASSERT_THAT(gaps, SizeIs(Ge(3U)));
    EXPECT_THAT(gaps.front(), AllOf(Ge(300s), Le(301s)));
    EXPECT_THAT(gaps.back(), AllOf(Ge(20min), Le(20min + 1s)));
    EXPECT_TRUE(std::ranges::is_sorted(gaps));
}

/// Every answer on the player's own details is cut short, and the balance changes ten times in a minute: the details
/// are asked for once, and again only when the balance changes after five minutes.
TEST_F(SocialScenario, ThePlayersOwnDetailsThatCannotBeReadAreAskedForOnceInFiveMinutesHoweverOftenTheBalanceChanges)
{
    log.allowErrors("");
    const auto ownDetails = [this](const sandbox::Request& request) {
        return engine::contains(request.path(), "social/players") &&
               engine::contains(request.text("details"), "locations") &&
               request.text("playerIds") == server.player().id;
    };
    server.setAnswerFilter([ownDetails](const sandbox::Request& request, std::string bytes) {
        return ownDetails(request) ? bytes.substr(0, bytes.size() / 2) : bytes;
    });
    const auto asked = [this, ownDetails] {
        return std::ranges::count_if(server.requests("social/players"), ownDetails);
    };
    startInLobby();
    const long atStart = asked();
    ASSERT_LE(atStart, 1);
    for (int change = 0; change < 10; ++change) {
        server.player().balance += 100;
        server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
        game.advance(6s);
    }
    EXPECT_EQ(asked(), 1);
    game.advance(5min);
    server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
    game.advance(1s);
    EXPECT_EQ(asked(), 2);
}

TEST_F(SocialScenario, AnOverdueRollOverIsAskedForCalmlyAndThenUnblocksTheGifts)
{
    startInLobby();
    receiveGifts(1, 6s);
    tapTab("gift");
    server.answer("endOfGiftingPeriod", R"({"endOfGiftingPeriod": 1000})");
    server.forgetRequests();
    pushRemaining(0);
    pushRemaining(0);
    game.advance(4s);
    EXPECT_EQ(game.text("gift/title"), "Collect in 00:00:00 and send gifts");
    // Both pushes came at one moment, and one answer serves both.
    EXPECT_EQ(server.count("endOfGiftingPeriod"), 1);
    EXPECT_FALSE(enabled("gift_1/fixed"));

    game.advance(3s);
    EXPECT_EQ(server.lastRequest("gifting/acknowledge").body, "csvGiftIds=3");
    pushRemaining(2);
    game.advance(1s);
    EXPECT_TRUE(enabled("gift_1/fixed") && !enabled("gift_3/fixed"));
}

/// A panel asks when the period ends as it is built, and again when its gifts have come: an end still ahead serves the
/// asks of the next few seconds, and a later one is asked afresh.
TEST_F(SocialScenario, AnEndOfThePeriodThatHasComeAndIsAheadServesTheAsksOfTheNextSeconds)
{
    startInLobby();
    receiveGifts(1);
    tapTab("gift");
    server.forgetRequests();
    pushRemaining(0);
    game.advance(0.5s);
    pushRemaining(0);
    game.advance(1s);
    EXPECT_EQ(server.count("endOfGiftingPeriod"), 1);
    EXPECT_THAT(game.text("gift/title"), StartsWith("Collect in "));

    game.advance(5s);
    pushRemaining(0);
    game.advance(1s);
    EXPECT_EQ(server.count("endOfGiftingPeriod"), 2);

    // Neither a failed answer nor one that the player before was given serves a later ask.
    log.allowErrors("Unable to lookup gift collection rollover time");
    server.fail("endOfGiftingPeriod").once();
    game.advance(6s);
    pushRemaining(0);
    game.advance(1s);
    pushRemaining(0);
    game.advance(1s);
    EXPECT_EQ(server.count("endOfGiftingPeriod"), 4);
    Services::dispatcher().dispatch(PlayerLoggedIn{"125"});
    pushRemaining(0);
    game.advance(1s);
    EXPECT_EQ(server.count("endOfGiftingPeriod"), 5);
}

/// An answer on its way may come after the end that it gives: an ask after its moment is sent, and brings the end that
/// the period has by then.
TEST_F(SocialScenario, AnEndOfThePeriodOnItsWayServesOnlyTheAsksOfItsMoment)
{
    startInLobby();
    receiveGifts(1);
    tapTab("gift");
    const double end = engine::epochMillis() + 1000;
    answerThePeriodsEnd([end] {
        const double now = engine::epochMillis();
        return now < end ? end : now + 3'600'000;
    });
    server.delay("endOfGiftingPeriod", 2s).once();
    server.forgetRequests();
    pushRemaining(0);
    game.advance(1.5s);
    pushRemaining(0);
    game.advance(1s);
    EXPECT_EQ(server.count("endOfGiftingPeriod"), 2);
    EXPECT_THAT(game.text("gift/title"), StartsWith("Collect in 00:59:"));
}

/// Every answer on the period's end crosses it on its way, and gives it as 0.2 s past: the count is asked for half a
/// second after the end, as for an end still to come, and an end just past that comes again waits for the calm pause.
TEST_F(SocialScenario, AnEndOfThePeriodThatTheAnswerCrossedIsFollowedAtOnce)
{
    startInLobby();
    receiveGifts(1);
    tapTab("gift");
    answerThePeriodsEnd([] { return engine::epochMillis() - 200; });
    server.forgetRequests();
    pushRemaining(0);
    game.advanceUntil([this] { return server.count("endOfGiftingPeriod") == 1; });
    const engine::Seconds first = engine::now();
    game.advanceUntil([this] { return server.count("endOfGiftingPeriod") == 2; }, 10s);
    EXPECT_NEAR((engine::now() - first).count(), 0.3, 0.15);
    game.advance(4s);
    EXPECT_EQ(server.count("endOfGiftingPeriod"), 2);
    game.advance(10min);
    EXPECT_LE(server.count("endOfGiftingPeriod"), 2 + 8);
}

/// The first answer on the period's end crosses it on its way, and a second count of 0, pushed a moment later, brings
/// a second answer with the same end before the half second is over: the count is still asked for half a second after
/// the end, once, and only then does the end that stays past wait for the calm pause.
TEST_F(SocialScenario, ASecondAnswerOnAnEndJustCrossedLeavesItsAskInPlace)
{
    startInLobby();
    receiveGifts(1);
    tapTab("gift");
    std::optional<double> end;
    answerThePeriodsEnd([&end] {
        end = end.value_or(engine::epochMillis() - 200);
        return *end;
    });
    server.forgetRequests();
    pushRemaining(0);
    game.advanceUntil([&end] { return end.has_value(); });
    const engine::Seconds first = engine::now();
    game.advance(0.05s);
    pushRemaining(0);
    game.advanceUntil([this] { return server.count("endOfGiftingPeriod") == 2; }, 1s);
    game.advanceUntil([this] { return server.count("endOfGiftingPeriod") == 3; }, 10s);
    EXPECT_NEAR((engine::now() - first).count(), 0.3, 0.15);
    game.advance(4s);
    EXPECT_EQ(server.count("endOfGiftingPeriod"), 3);
    game.advance(10min);
    EXPECT_LE(server.count("endOfGiftingPeriod"), 3 + 8);
}

/// A device whose clock runs far ahead sees the period's end past for as long as the server gives it: the end is asked
/// for again ever more calmly, and a count above 0 unblocks the rows at once and brings the first pause back.
TEST_F(SocialScenario, AnEndOfThePeriodThatStaysPastIsAskedForLessAndLessOften)
{
    startInLobby();
    receiveGifts(1);
    tapTab("gift");
    server.answer("endOfGiftingPeriod", R"({"endOfGiftingPeriod": 1000})");
    server.forgetRequests();
    pushRemaining(0);
    game.advance(2min);
    const engine::Seconds settled = engine::now();
    game.advance(8min);
    EXPECT_LE(server.count("endOfGiftingPeriod"), 8);
    EXPECT_LE(server.mostRequestsInAMinute(settled), 1);
    EXPECT_FALSE(enabled("gift_1/fixed"));

    pushRemaining(2);
    game.advance(0.1s);
    EXPECT_TRUE(enabled("gift_1/fixed"));
    EXPECT_EQ(game.text("gift/title"), "Collect (2) and send gifts");
}

TEST_F(SocialScenario, GiftsAreSentFromARowBackToASenderAndFromAProfile)
{
    startInLobby();
    tapTab("gift");
    log.allowErrors("gifting/send");
    log.expectError("Unable to send gifts.");
    server.fail("gifting/send").once();
    use("sendTo108/send");
    use("sendTo108/send");
    EXPECT_EQ(server.count("gifting/send"), 2);
    EXPECT_FALSE(enabled("sendTo108/send"));

    use("gift_1/fixed");
    game.advance(1.5s);
    use("gift_1/send");
    EXPECT_EQ(server.lastRequest("gifting/send").body, "csvPlayerIds=104");

    for (const auto& [id, sent] : {std::pair("108", 0), std::pair("126", 1)}) {
        server.forgetRequests();
        PopupManager::getInstance()
            .addPopup<RHPlayerProfileInGamePopup>(PopupManager::PLAYER_PROFILE_IN_GAME)
            ->init(id);
        game.advance(1s);
        use("button_send_gift");
        use("button_send_gift");
        EXPECT_EQ(server.count("gifting/send"), sent) << id;
        use("button_close");
    }
}

TEST_F(SocialScenario, OnTheCanvasOnlyRecipientsFromTheSocialNetworkAreToldThere)
{
    const auto providerLookups = [this] {
        std::vector<std::string> asked;
        for (const sandbox::Request& request : server.requests("social/players")) {
            if (request.text("details") == "provider,external_id") {
                asked.push_back(request.text("playerIds"));
            }
        }
        return asked;
    };
    server.module<sandbox::Configuration>().set("facebook-canvas", "true");
    sandbox::Player& sender = *server.players().find("104");
    sender.provider = "Facebook";
    sender.externalId = "fb-104";
    startInLobby();
    tapTab("gift");
    use("sendTo108/send");
    EXPECT_THAT(providerLookups(), ElementsAre("108"));
    EXPECT_EQ(server.count("log/error"), 0);

    // The device offers no request dialog, so telling a recipient there fails, out of the player's sight.
    log.expectError("Unable to notify gift recipients.");
    use("gift_1/fixed");
    game.advance(1.5s);
    use("gift_1/send");
    EXPECT_THAT(providerLookups(), ElementsAre("108", "104"));
    EXPECT_THAT(server.lastRequest("log/error").body, AllOf(HasSubstr("21010"), HasSubstr("24007")));
}

TEST_F(SocialScenario, GiftsAreSortedByExpiryAndLoadWithoutTheGiftingApi)
{
    log.allowErrors("app-gifts");
    server.fail("v1/app-gifts");
    server.answer("gifting/get", R"({"userToUserGifts": [
        {"giftId": "a/b", "sender": "125", "expiry": "soon"}, {"giftId": "old", "sender": "126", "expiry": "5"},
        {"giftId": "c", "sender": "unknown", "expiry": "9000000000000"}]})");
    startInLobby();
    tapTab("gift");
    EXPECT_THAT(rows("gift"), ElementsAre("Bonus Gift", "", "Honey", "Honey", "Ingrid", "Pixel", "Priya"));
    EXPECT_EQ(server.lastRequest("gifting/acknowledge").body, "csvGiftIds=old");

    server.answer("gifting/collect/", R"({"reward": 100})");
    list("gift").elements()[2]->setName("odd");
    use("odd/fixed");
    EXPECT_EQ(server.lastRequest("gifting/collect/").path(), "/api/1.0/gifting/collect/a%2Fb/TAKE_MONEY");
}

TEST_F(SocialScenario, RepliesThatOutliveTheirRowsStillBringTheBalance)
{
    startInLobby();
    tapTab("gift");
    server.hang("gifting/");
    server.hang("bonus/collect");
    for (const char* button :
         {"gift_bonus_gift_id/collect", "gift_welcome/collect", "gift_1/fixed", "sendTo108/send"}) {
        game.tap(button);
        game.advance(0.1s);
        EXPECT_FALSE(game.canTap(button));
    }
    Services::dispatcher().dispatch(TexturesRestoredMessage{});
    game.advance(1s);
    server.behave();
    server.release();
    game.advance(3s);
    EXPECT_EQ(game.text("balance_component/value"), "115,100");
}

TEST_F(SocialScenario, RepliesThatArriveAfterThePlayerWentToATableStillBringTheBalance)
{
    table().setHouseSpinning(false);
    startInLobby();
    tapTab("gift");
    server.hang("gifting/collect");
    server.hang("bonus/collect");
    game.tap("gift_bonus_gift_id/collect");
    game.tap("gift_1/fixed");
    game.advance(0.5s);
    tapTab("gift");
    game.enter(table().machine().family);
    EXPECT_FALSE(game.shows("gift_1"));

    server.release();
    game.advance(3s);
    EXPECT_EQ(shownBalance(), 105'100);
    EXPECT_EQ(shownBalance(), server.player().balance);
}

/// The textures of each group of atlases come back on their own, and each time the lobby or the table builds its side
/// panel anew: the panels built at one moment share one load of the gifts and one of the bonus, and the panel that
/// stays shows them. A later loss asks again.
TEST_F(SocialScenario, ThePanelsBuiltAfterALossOfTheGpuShareOneLoadOfTheGiftsAndTheBonus)
{
    // The gifts, with the game's own gifts and the senders' gifting status that complete them, and the bonus.
    constexpr std::array<const char*, 4> LOADS{"gifting/get", "gifting/v1/app-gifts", "gifting/status", "bonus/status"};
    const auto asked = [this, &LOADS] {
        std::array<int, LOADS.size()> counts{};
        std::ranges::transform(LOADS, counts.begin(), [this](const char* path) { return server.count(path); });
        return counts;
    };
    const auto expectOneOfEachPerLoss = [&, this] {
        tapTab("gift");
        const std::vector<std::string> shown = rows("gift");
        tapTab("gift");
        for (int loss = 0; loss < 2; ++loss) {
            const auto before = asked();
            runtime.gpu.loseContext();
            game.picture();
            game.advance(2s);
            const auto after = asked();
            for (std::size_t kind = 0; kind < after.size(); ++kind) {
                EXPECT_EQ(after[kind] - before[kind], 1) << LOADS[kind] << " after loss " << loss;
            }
        }
        tapTab("gift");
        EXPECT_THAT(rows("gift"), UnorderedElementsAreArray(shown));
        EXPECT_THAT(shown, Contains("Ingrid"));
        EXPECT_TRUE(game.shows("gift_bonus_gift_id"));
        tapTab("gift");
    };
    startInLobby();
    receiveGifts(1);
    expectOneOfEachPerLoss();
    sitDown();
    expectOneOfEachPerLoss();
}

TEST_F(SocialScenario, ChatShowsAsARowAndABubble)
{
    sitDown();
    tapTab("chat");
    use("chat/Good luck");
    EXPECT_EQ(bubbleAt(seat()), "Good luck");

    const std::string longest(49, 'a');
    game.tap("chat/textBox");
    game.type(longest + "🙂");
    game.press(engine::Key::Enter);
    game.advance(1s);
    EXPECT_EQ(bubbleAt(seat()), longest);
    game.tap("chat/textBox");
    game.type("a|b");
    use("chat/send");
    EXPECT_EQ(bubbleAt(seat()), "a|b");

    sandbox::Player& other = newAccount("mary ann");
    table().join(other);
    game.advance(1s);
    server.module<sandbox::Chat>().say(other, "Hello");
    server.module<sandbox::Chat>().say(player("Ingrid"), "At another table");
    game.advance(1s);
    EXPECT_EQ(bubbleAt(*table().seatOf(other)), "Hello");
    EXPECT_THAT(rows("chat"),
                ElementsAre("Mary: Hello", EndsWith(": a|b"), EndsWith(": " + longest), EndsWith(": Good luck")));
}

TEST_F(SocialScenario, AfterASpoiltChannelTheServerIsAskedOnceToPublishTheChannelsAndChatReachesTheTable)
{
    // A fresh subscriber need not be told the channel of its table again, so the client asks for it.
    bool armed = false;
    bool spoilt = false;
    testing_support::changePushLines(server, [&armed, &spoilt](std::string& line) {
        if (armed && line.starts_with("U,") && engine::contains(line, "chatParticipants") &&
            !std::exchange(spoilt, true)) {
            line += "|x";
        }
    });
    sitDown();
    game.settle();
    armed = true;
    server.pushToPlayer("CHAT_CHANNEL_STATUS", R"({"id":"table-101","type":"table","chatParticipants":[]})");
    game.advance(10s);
    tapTab("chat");
    use("chat/Good luck");

    EXPECT_TRUE(spoilt);
    std::vector<std::string> chatCommands;
    for (const sandbox::Request& request : server.requests("chat/send-command")) {
        chatCommands.push_back(request.body);
    }
    EXPECT_THAT(chatCommands, ElementsAre("publishChannels", StartsWith("sendMessage|")));
    EXPECT_EQ(bubbleAt(seat()), "Good luck");
}

TEST_F(SocialScenario, ANewLevelIsAnnouncedWithItsReward)
{
    sitDown();
    engine::Lifetime test;
    std::vector<std::pair<int, int>> news;
    Services::bus().on<PlayerLevelUpMessage>(
        test, [&](const PlayerLevelUpMessage& up) { news.emplace_back(up.level, up.chipReward); });
    server.player().experience = sandbox::Level::experienceFor(2) - 1;
    game.tap("spinButton");
    game.advance(15s);
    EXPECT_THAT(news, ElementsAre(Pair(2, 1000)));
    EXPECT_EQ(shownBalance(), server.player().balance);
}

TEST_F(SocialScenario, AnInvitationIsSentAndItsRejectionShown)
{
    startInLobby();
    PopupManager::getInstance().addPopup(PopupManager::ENTER_EMAIL);
    game.advance(1s);
    game.tap("textbox_email");
    game.type("nobody");
    use("button_send");
    EXPECT_THAT(server.lastRequest("inviteViaEmail").body, StartsWith("emails%5B%5D=nobody&"));
    EXPECT_THAT(game.text("ERROR"), HasSubstr("nobody"));
}

/// Only the count that makes no sense is passed over: the answer refuses no address, so the invitation was sent.
TEST_F(SocialScenario, AnInvitationAnswerThatCountsMoreSentThanMakesSenseStillSaysItWasSent)
{
    server.answer("inviteViaEmail", R"({"successful": 1e308, "rejections": []})").once();
    startInLobby();
    PopupManager::getInstance().addPopup(PopupManager::ENTER_EMAIL);
    game.advance(1s);
    game.tap("textbox_email");
    game.type("ann@example.org");
    use("button_send");
    EXPECT_TRUE(log.contains("successful"));
    EXPECT_THAT(game.texts(),
                AllOf(Contains(HasSubstr("has been sent successfully")), Not(Contains("Invitation error."))));
}

TEST_F(SocialScenario, TheBuddiesGoWithTheirPlayer)
{
    startInLobby();
    EXPECT_EQ(Services::buddyRelationshipService().getTotalBuddiesCount(), 5);
    server.hang("social/");
    Services::playerService().playerChanged(newAccount("Other").id, "Other", false, "ORVANE", false);
    EXPECT_THAT(Services::buddyService().getAllBuddies(), IsEmpty());
    EXPECT_EQ(Services::buddyRelationshipService().getTotalBuddiesCount(), 0);
}

TEST_F(SocialScenario, TheProfilesBuddyStoreAsksEveryBuddysGiftingStatusOnceAndAgainAfterAGift)
{
    startInLobby();
    BuddyRelationshipService& store = Services::buddyRelationshipService();
    const std::vector<std::string> buddyIds = idsOf(store.getAllBuddies());
    const std::set<std::string> buddies(buddyIds.begin(), buddyIds.end());
    const auto askedForAll = [&] {
        return std::ranges::count_if(server.requests("gifting/status"), [&](const sandbox::Request& request) {
            const std::vector<std::string> ids = engine::split(request.text("csvPlayerIds"), ",");
            return std::set(ids.begin(), ids.end()) == buddies;
        });
    };
    EXPECT_EQ(buddies.size(), 5);
    EXPECT_EQ(askedForAll(), 1);

    // A relationship push for a buddy already held changes nothing of the record, and asks for the names again, whose
    // answer only adds buddies, and so leaves the name too.
    server.forgetRequests();
    server.hang("buddiesNames").once();
    const engine::OptionalText held = store.getBuddy("108")->playerName;
    const std::string endless(100'000, 'x');
    server.pushToPlayer("PLAYER_RELATIONSHIP",
                        R"({"108": {"nickname": ")" + endless + R"(", "relationshipType": "FRIEND"}})");
    game.advance(1s);
    EXPECT_EQ(store.getBuddy("108")->playerName, held);
    server.release();
    game.advance(1s);
    EXPECT_EQ(server.count("buddiesNames"), 1);
    EXPECT_EQ(askedForAll(), 0);
    EXPECT_EQ(store.getBuddy("108")->playerName, held);

    // Only a gift sent through the store itself makes it ask again.
    store.sendGift({"126"});
    game.advance(1s);
    EXPECT_EQ(server.lastRequest("gifting/send").body, "csvPlayerIds=126");
    server.pushToPlayer("PLAYER_RELATIONSHIP", R"({"108": {"relationshipType": "FRIEND"}})");
    game.advance(1s);
    EXPECT_EQ(askedForAll(), 1);
}

TEST_F(SocialScenario, TheSecondBuddyStoreListsThoseAtATableThenTheFriendsElsewhere)
{
    startInLobby();
    BuddyRelationshipService& store = Services::buddyRelationshipService();
    const std::vector<std::string> ids = idsOf(store.getAllBuddies());
    ASSERT_EQ(ids.size(), 5);
    const engine::Json atTable =
        engine::Json::parse(R"({"online": true, "locations": [{"locationId": "7", "family": "Bonus"}]})");
    engine::Json presence = engine::Json::object();
    for (std::size_t index = 0; index < ids.size(); ++index) {
        presence.set(ids[index], index < 2 ? atTable : engine::Json::object({{"online", false}}));
    }
    server.pushToPlayer("PLAYER_STATUS", presence.dump());
    const engine::Json request = engine::Json::object({{"relationshipType", "INVITATION_RECEIVED"}});
    server.pushToPlayer(
        "PLAYER_RELATIONSHIP",
        engine::Json::object({{"900", engine::Json(request).set("status", atTable)}, {"901", request}}).dump());
    game.advance(1s);

    // A request is listed only while it sits at a table.
    const std::vector<std::string> order = idsOf(store.getSortedBuddies());
    ASSERT_EQ(order.size(), 6);
    EXPECT_THAT(std::vector(order.begin(), order.begin() + 3), UnorderedElementsAre(ids[0], ids[1], "900"));
    EXPECT_THAT(std::vector(order.begin() + 3, order.end()), UnorderedElementsAre(ids[2], ids[3], ids[4]));
    EXPECT_EQ(store.getBuddyRequestsCount(), 2);

    const std::vector<PlayerDetails> firstTwo = store.getSortedBuddies(2);
    ASSERT_EQ(firstTwo.size(), 2);
    EXPECT_TRUE(firstTwo[0].location && firstTwo[1].location);
}

struct NamesReply {
    const char* what;
    const char* reply;
    /// Whether the reply names the friend "7001", who is no member yet, and the name that she then has.
    bool addsNewcomer;
    engine::OptionalText newcomerName;
};

class NamesReplyScenario : public SocialScenario, public WithParamInterface<NamesReply> {};

/// A relationship push brings a buddy request from Asker, and the profiles' buddy store asks for the names, which come
/// as each row gives them. The names only add friends: every member stays as the store held them, the request among
/// them, whatever the answer names or leaves out, and the store tells of the change.
TEST_P(NamesReplyScenario, AddsTheFriendsThatItNamesAndLeavesEveryMemberAsTheyWere)
{
    startInLobby();
    BuddyRelationshipService& store = Services::buddyRelationshipService();
    const std::vector<PlayerDetails> held = store.getAllBuddies();
    ASSERT_EQ(held.size(), 5);
    ASSERT_TRUE(store.isBuddy("108"));
    const int requests = store.getBuddyRequestsCount();
    engine::Lifetime listening;
    std::vector<std::string> events;
    store.events.connect(listening, [&events](std::string_view event) { events.emplace_back(event); });

    server.answer("social/buddiesNames", GetParam().reply).once();
    server.pushToPlayer("PLAYER_RELATIONSHIP",
                        R"({"7002": {"nickname": "Asker", "relationshipType": "INVITATION_RECEIVED"}})");
    game.advance(1s);

    EXPECT_THAT(events,
                ElementsAre(BuddyRelationshipService::BUDDIES_UPDATE, BuddyRelationshipService::BUDDIES_DETAIL_UPDATE));
    for (const PlayerDetails& buddy : held) {
        const PlayerDetails* kept = store.getBuddy(buddy.playerId);
        ASSERT_NE(kept, nullptr) << buddy.playerId;
        EXPECT_EQ(kept->playerName, buddy.playerName) << buddy.playerId;
        EXPECT_EQ(kept->relationshipType, buddy.relationshipType) << buddy.playerId;
    }
    const PlayerDetails* asker = store.getBuddy("7002");
    ASSERT_NE(asker, nullptr);
    EXPECT_EQ(asker->playerName, "Asker");
    EXPECT_EQ(asker->relationshipType, PlayerDetails::INVITATION_RECEIVED);
    EXPECT_EQ(store.getBuddyRequestsCount(), requests + 1);

    EXPECT_EQ(store.isBuddy("7001"), GetParam().addsNewcomer);
    EXPECT_EQ(store.getTotalBuddiesCount(), GetParam().addsNewcomer ? 7 : 6);
    if (const PlayerDetails* newcomer = GetParam().addsNewcomer ? store.getBuddy("7001") : nullptr) {
        EXPECT_EQ(newcomer->playerName, GetParam().newcomerName);
        EXPECT_EQ(newcomer->relationshipType, PlayerDetails::FRIEND);
        EXPECT_FALSE(newcomer->online);
        EXPECT_FALSE(newcomer->location);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , NamesReplyScenario,
    Values(NamesReply{"AFriendNamedAgainKeepsHerNameAndARequestStaysOne",
                      R"({"buddies": [["108", "Renamed"], ["7002", "Renamed"], ["7001", "Newcomer"]]})", true,
                      "Newcomer"},
           NamesReply{"AnEmptyListTakesNobodyAway", R"({"buddies": []})", false, std::nullopt},
           NamesReply{"AReplyWithoutItsListReadsAsAnEmptyOne", R"({"friends": 2})", false, std::nullopt},
           NamesReply{"AnEntryWithoutAnIdIsPassedOver", R"({"buddies": [[null, "Ghost"], ["7001", "Newcomer"]]})", true,
                      "Newcomer"},
           NamesReply{"ANewFriendWhoseNameIsNoTextHasNoneAndAMemberKeepsHers",
                      R"({"buddies": [["7001", null], ["108", null]]})", true, std::nullopt}),
    [](const TestParamInfo<NamesReply>& row) { return row.param.what; });

TEST_F(SocialScenario, TheCommunityModelFollowsThePushes)
{
    startInLobby();
    auto& community = game.service<CommunityService>();
    EXPECT_EQ(community.onlineFriendsCount().get(), 4);

    relationships().separate(server.player(), player("Honey"));
    server.pushToPlayer("PLAYER_STATUS", R"({"104": {"online": false}, "9": {"online": true, "nickname": "al b"}})");
    game.advance(1s);
    EXPECT_EQ(community.onlineFriendsCount().get(), 3);
    std::vector<std::string> names;
    for (const FriendPtr& online : community.sortedFriendList()) {
        names.push_back(online->firstName.get());
    }
    EXPECT_THAT(names, ElementsAre("al", "Honey", "Ingrid", "Pixel"));
    EXPECT_THAT(community.getRelatedPlayerStatus("9").allowedActions,
                ElementsAre("ADD_FRIEND", "IGNORE", "PRIVATE_CHAT"));
}

TEST_F(SocialScenario, TheCommunityModelTakesAFriendsNameAgainFromHerNextStatus)
{
    startInLobby();
    auto& community = game.service<CommunityService>();
    const std::string id = player("Honey").id;
    const auto name = [&community, &id] {
        for (const FriendPtr& online : community.sortedFriendList()) {
            if (online->playerId.get() == id) {
                return online->name.get();
            }
        }
        return std::string("none");
    };
    ASSERT_EQ(name(), "Honey");
    const std::string endless(100'000, 'x');
    server.pushToPlayer("PLAYER_STATUS", R"({")" + id + R"(": {"online": true, "nickname": ")" + endless + R"("}})");
    game.advance(1s);
    EXPECT_EQ(name(), endless);
    server.pushToPlayer("PLAYER_RELATIONSHIP", R"({")" + id + R"(": {"nickname": "Honey", "relationshipType": "FRIEND",
                                                            "status": {"online": true}}})");
    game.advance(1s);
    EXPECT_EQ(name(), "Honey");
    EXPECT_EQ(community.onlineFriendsCount().get(), 4);
}

TEST_F(SocialScenario, TheCommunityModelFollowsTheServerAfterALostRemoval)
{
    bool armed = false;
    testing_support::changePushLines(server, [&armed](std::string& line) {
        if (armed && line.starts_with("U,") && engine::contains(line, "NO_RELATIONSHIP")) {
            line += "|x";
            armed = false;
        }
    });
    startInLobby();
    auto& community = game.service<CommunityService>();
    EXPECT_EQ(community.onlineFriendsCount().get(), 4);

    game.settle();
    armed = true;
    relationships().separate(server.player(), player("Honey"));
    game.advance(10s);
    EXPECT_FALSE(armed);
    EXPECT_EQ(community.onlineFriendsCount().get(), 3);
    EXPECT_EQ(community.getRelatedPlayerStatus(player("Honey").id).relationshipType, "NO_RELATIONSHIP");
}

TEST_F(SocialScreens, InTheLobby)
{
    startInLobby();
    game.screenshot("social-lobby-closed");
    for (const char* name : {"Maximiliana Wolfeschlegelstein", "анастасия щербакова", "Zoë Ñandú", "山田 太郎"}) {
        relationships().befriend(newAccount(name), server.player());
    }
    for (const char* sender : {"Maximiliana Wolfeschlegelstein", "анастасия щербакова", "山田 太郎"}) {
        server.module<Gifting>().deliver(player(sender), server.player(), 1h);
    }
    relationships().request(newAccount("WWWWWWWWWWWWWWWWWWWWWWWW"), server.player());
    game.advance(2s);
    tapTab("buddy");
    game.screenshot("social-buddies");
    use("buddy108/background");
    game.screenshot("social-buddy-details");
    game.drag("buddy/list", {0, -300}, 0.1s);
    game.advance(2s);
    game.screenshot("social-buddies-scrolled");

    tapTab("gift");
    game.screenshot("social-gifts");
    game.drag("gift/list", {0, -400}, 0.1s);
    game.advance(2s);
    game.screenshot("social-gifts-scrolled");
    game.drag("gift/list", {0, 2000}, 0.1s);
    game.advance(2s);
    use("gift_1/fixed");
    game.advance(1.5s);
    game.tap("gift_bonus_gift_id/collect");
    game.advance(1s);
    game.tap("gift_2/mystery");
    game.advance(0.55s);
    game.screenshot("social-gifts-collecting");
}

TEST_F(SocialScreens, AGiftWhoseTitleRunsOn)
{
    std::string title;
    while (title.size() < 1'000'000) {
        title += "Endless chips ";
    }
    server
        .answer("gifting/get", R"({"userToUserGifts": [], "appToUserGifts": [{"promoId": "endless",
        "gameType": "SLOTS", "expiry": "9000000000000", "amount": 500, "title": ")" +
                                   title + R"(", "description": ")" + title + "\"}]}")
        .once();
    startInLobby();
    tapTab("gift");
    game.screenshot("social-gift-endless");
}

TEST_F(SocialScreens, AtATable)
{
    sitDown();
    game.screenshot("social-table-closed");
    tapTab("chat");
    player("Rosa").name = "анастасия щербакова";
    sandbox::Chat& chat = server.module<sandbox::Chat>();
    chat.say(player("анастасия щербакова"), "Всем привет и удачи!");
    chat.say(player("Whiskers"), "That was the longest run of wheels I have ever seen in my life");
    chat.say(player("Marco"), std::string(50, 'W'));
    player("Whiskers").name = "山田 太郎";
    chat.say(player("山田 太郎"), "大家好！今天的轮盘转得真快，祝你们都赢大奖，下一局见");
    use("chat/Great spin");
    game.screenshot("social-chat");
}

}

}
