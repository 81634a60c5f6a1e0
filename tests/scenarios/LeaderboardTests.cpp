/*
 * Drives a leaderboard through joins, scatter counts, bonus games, scrolling and its clock, and
 * compares the order, badges and texts on the screen. A test first calls build, which puts one
 * machine's leaderboard on the layer and sets the board pointer that the other helpers go through.
 * Seats are then filled and counts set on the gizmos directly, and the board is told that a spin
 * is complete, which is its cue to sort. Checks before and after an advance of game time separate
 * what changes at once from what is animated.
 */
#include "gamemodule/games/carnivalLoops/CLLeaderboard.hpp"
#include "gamemodule/games/luckyDials/LDGameConfig.hpp"
#include "gamemodule/games/luckyDials/LDLeaderboard.hpp"
#include "gamemodule/games/luckyDials/playerFeedback/LDPlayerFeedbackComponent.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/data/PlayerData.hpp"
#include "games/slots/leaderboard/GizmoAvatar.hpp"
#include "games/slots/leaderboard/GizmoFrame.hpp"
#include "games/slots/leaderboard/LeaderboardTimer.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/player/PlayerDetails.hpp"
#include "sandbox/server/players/HousePlayers.hpp"
#include "tests/support/scenario/PartsScenario.hpp"

#include <algorithm>
#include <numeric>

namespace reelhaven {
namespace {

using testing::ElementsAre;

class LeaderboardScenario : public testing_support::PartsScenario {
protected:
    template <typename MachineLeaderboard>
    void build()
    {
        board = layer->add<MachineLeaderboard>();
        board->setX(20 * GameArea::scaleX());
    }

    // The index is the seat and not the place on the screen, so it means the same tile after a
    // sort. A gizmo of another class makes the cast throw instead of giving a null pointer.
    Gizmo& gizmo(std::size_t seat) const { return dynamic_cast<Gizmo&>(*board->gizmos().at(seat)); }

    void join(std::uint32_t seat, const std::string& id, const std::string& name = "Somebody")
    {
        // Whether a seat is the player's own follows from the id alone; the name plays no part.
        board->respondOnPlayerJoined(
            {.playerId = id, .playerName = name, .isMe = id == server.player().id, .seatNumber = seat});
    }

    /// Fills the seats from 0 up with players who have collected this much.
    void seatPlayers(const std::vector<int>& counts, std::optional<std::uint32_t> ownSeat = {})
    {
        const std::vector<sandbox::Player> house = sandbox::makeHousePlayers();
        for (std::uint32_t seat = 0; seat < counts.size(); ++seat) {
            // An empty ownSeat equals no seat number, so then all seats go to house players. An
            // own seat leaves its house player out and shifts nobody: with ownSeat 2, seat 3 still
            // gets house player 3.
            const sandbox::Player& player = seat == ownSeat ? server.player() : house.at(seat);
            join(seat, player.id, seat == ownSeat ? "You" : player.name);
            gizmo(seat).setScatterCount(counts[seat]);
        }
        // One completed spin after all the counts are in sorts the board, and the six seconds give
        // the moves time to end, so that a test begins with tiles at rest.
        board->respondOnSpinComplete();
        game.advance(6s);
    }

    void collect(std::size_t seat, int count)
    {
        // The count is the new total and not an addition. No time passes here, so the caller sees
        // the board as it is right after the spin.
        gizmo(seat).setScatterCount(count);
        board->respondOnSpinComplete();
    }

    /// The seats of the highest tiles, as they stand on the screen.
    std::vector<std::size_t> topSeats(std::size_t count) const
    {
        std::vector<std::size_t> seats(SEAT_COUNT);
        std::iota(seats.begin(), seats.end(), 0);
        // Sorts by y, smallest first, since y grows downwards. The tile's position is read and not
        // its rank, so during a swap the result is the order of that instant.
        std::ranges::sort(seats, {}, [this](std::size_t seat) { return gizmo(seat).y(); });
        seats.resize(count);
        return seats;
    }

    GizmoFrame::Type frameOf(const std::string& seat) const { return game.node<GizmoFrame>(seat + "/frame").type(); }

    std::shared_ptr<Leaderboard> board;
};

TEST_F(LeaderboardScenario, SeatsStandByOccupancyRoleCountAndTheirPreviousPlace)
{
    build<CLLeaderboard>();
    seatPlayers({5, 0, 12, 5});
    // Seat 2 leads with 12, seats 0 and 3 tie at 5 and keep their order, and seat 1, taken but
    // with 0, still comes before the empty seats 4 and 5.
    EXPECT_THAT(topSeats(6), ElementsAre(2, 0, 3, 1, 4, 5));
    EXPECT_THAT(game.texts("seat2"), testing::IsSupersetOf({"12", "1"}));

    // Seat 3 passes seat 0 with 6 to 5. When seat 0 then draws level at 6, the tie goes to the
    // seat that was already ahead.
    collect(3, 6);
    collect(0, 6);
    board->respondOnPlayerLeft(2);
    // The order expected below has the empty seats 2 and 4 right behind seat 1, so the join at
    // seat 11 must not add a taken tile before them.
    board->respondOnPlayerLeft(11);
    join(11, "nobody");
    game.advance(3s);
    EXPECT_THAT(topSeats(5), ElementsAre(3, 0, 1, 2, 4));
    EXPECT_THAT(game.texts("seat2"), ElementsAre());

    // The role weighs more than the count: seat 1 is the star with 0 and goes above seat 0, a
    // participant with 6, which goes above seat 3, which has 6 and no role.
    gizmo(0).setBonusWheelSeat(Gizmo::BONUSGAME_PARTICIPENT);
    gizmo(1).setBonusWheelSeat(Gizmo::BONUSGAME_STARPLAYER);
    board->respondOnSeatedInBonusGame();
    game.advance(3s);
    EXPECT_THAT(topSeats(3), ElementsAre(1, 0, 3));
    EXPECT_EQ(pictureOf("seat0/badge"), "gizmo_wheel_seated");
    EXPECT_FALSE(game.shows("seat1/rank"));
}

TEST_F(LeaderboardScenario, RanksChangeAtOnceAndTheSwapsFollowOneAfterAnother)
{
    build<LDLeaderboard>();
    seatPlayers({6, 5, 4, 3, 2, 1});
    const double lastSlot = gizmo(5).y();
    collect(5, 9);
    // No time has passed yet: seat 4 was fifth and already reads 6, while its tile has still to
    // move.
    EXPECT_EQ(game.text("seat4/rank"), "6");

    game.advance(0.37s);
    // The first swap exchanges the two ends, seats 5 and 0. Seat 0 then stands last, and further
    // swaps have to bring it up to second place.
    EXPECT_THAT(topSeats(6), ElementsAre(5, 1, 2, 3, 4, 0));
    game.advance(1.05s);
    // Seat 4 reaches the last slot with the final swap: 1.42 s after the spin it is still above
    // it, and at 1.54 s it is exactly there.
    EXPECT_LT(gizmo(4).y(), lastSlot);
    game.advance(0.12s);
    EXPECT_EQ(gizmo(4).y(), lastSlot);
    EXPECT_THAT(topSeats(6), ElementsAre(5, 0, 1, 2, 3, 4));
}

TEST_F(LeaderboardScenario, TheOwnGizmoIsPinnedWhileItIsBelowTheScreenAndSortsWaitForAScroll)
{
    build<LDLeaderboard>();
    seatPlayers({20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 3}, 10);
    // Name, count and place of the own player, who is last of eleven. While the pinned tile shows,
    // getPlayerGizmo gives another gizmo than that of seat 10.
    EXPECT_THAT(game.texts("pinnedGizmo"), ElementsAre("You", "3", "11"));
    EXPECT_NE(&board->getPlayerGizmo(), &gizmo(10));

    game.drag("seat4", {0, -400 * GameArea::scaleY()}, 0.1s);
    // 21 beats the 20 of seat 0, but the list is still scrolling, so the rank stays 1 until the
    // sort is made up for. Ranks count from 0, the places shown from 1.
    collect(1, 21);
    EXPECT_EQ(gizmo(1).rank(), 1);
    game.advance(5s);
    EXPECT_EQ(gizmo(1).rank(), 0);
    EXPECT_FALSE(game.shows("pinnedGizmo"));
    EXPECT_EQ(&board->getPlayerGizmo(), &gizmo(10));

    board->playFirstTo20ScatterSymbolsAnimation(*gizmo(1).playerID());
    game.advance(2s);
    // The pinned tile is back during the animation, and seat 0 is dimmed while seat 1, whose
    // player it celebrates, is not.
    EXPECT_TRUE(game.shows("pinnedGizmo"));
    EXPECT_TRUE(game.shows("seat0/dimOverlay"));
    EXPECT_FALSE(game.shows("seat1/dimOverlay"));
    game.advance(2.5s);
    EXPECT_FALSE(game.shows("seat0/dimOverlay"));

    board->respondBonusGameBegin();
    EXPECT_FALSE(game.shows("pinnedGizmo"));
}

TEST_F(LeaderboardScenario, BorrowedGizmosKeepTheirPlaceOnScreenAndComeBackInSeatOrder)
{
    build<CLLeaderboard>();
    seatPlayers({1, 2, 3, 4});
    gizmo(3).setBonusWheelSeat(Gizmo::BONUSGAME_STARPLAYER);
    board->respondBonusGameBegin(true, false);

    const auto scene = layer->add<engine::Sprite>();
    scene->setPosition(500, 300);
    // With a scale and an offset in the new parent, a tile that merely kept its local position
    // would jump and double in size, which the bounds on the stage would show.
    scene->setScale(2);
    const engine::Rectangle before = gizmo(3).globalBounds();
    const double firstSlot = gizmo(3).y();
    gizmo(3).changeParent(*scene);
    EXPECT_NEAR(gizmo(3).globalBounds().x, before.x, 1e-6);
    EXPECT_NEAR(gizmo(3).globalBounds().bottom(), before.bottom(), 1e-6);

    board->updateLeaderboardInBonusGame();
    collect(0, 30);
    game.advance(2s);
    // With seat 3 lent out, seat 2 has the most of those that remain and moves up to the first
    // slot. The 30 of seat 0 does not take it from there while the bonus game runs.
    EXPECT_EQ(gizmo(2).y(), firstSlot);

    board->respondBonusGameEnd();
    // Seat 3 had 4 and the star's role, yet it stands fourth: the end of the bonus game leaves
    // plain seat order, and the tile is found under the leaderboard again.
    EXPECT_THAT(topSeats(5), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(game.text("leaderboard/seat3/rank"), "4");
    EXPECT_FALSE(game.shows("scatterCounter"));

    // The board is disposed of while a tile is lent out and the dimming has just begun. The tile
    // has to leave the foreign scene too, and the five seconds let anything still scheduled come
    // due.
    gizmo(0).changeParent(*scene);
    board->dimLeaderboard({});
    board->dispose();
    game.advance(5s);
    EXPECT_EQ(scene->numChildren(), 0u);
}

TEST_F(LeaderboardScenario, ASeatThatChangesHandsKeepsNothingOfThePreviousPlayer)
{
    build<LDLeaderboard>();
    seatPlayers({7}, 0);
    EXPECT_EQ(frameOf("seat0"), GizmoFrame::TYPE_ME);

    // This id begins with the whole of the own player's id, so a comparison by prefix would take
    // the newcomer for the player.
    const std::string lookAlike = server.player().id + "1";
    server.delay("", 2s);
    join(0, lookAlike);
    EXPECT_EQ(frameOf("seat0"), GizmoFrame::TYPE_TAKEN);
    EXPECT_FALSE(game.shows("seat0/scatterCounter"));
    gizmo(0).onPlayerDetailsLoaded({.playerId = lookAlike, .relationshipType = PlayerDetails::FRIEND});
    EXPECT_EQ(frameOf("seat0"), GizmoFrame::TYPE_FRIEND);

    game.advance(1s);
    join(0, "stranger");
    // Details and chat that carry the id of the previous player arrive late and must be dropped:
    // the frame stays TAKEN, and of the two messages just Hello is shown.
    gizmo(0).onPlayerDetailsLoaded({.playerId = lookAlike, .relationshipType = PlayerDetails::FRIEND});
    gizmo(0).onChatMessage(lookAlike, "Bye");
    gizmo(0).onChatMessage("stranger", "Hello");
    game.advance(1.5s);
    EXPECT_EQ(frameOf("seat0"), GizmoFrame::TYPE_TAKEN);
    EXPECT_EQ(game.node<GizmoAvatar>("seat0/avatar").texture()->name, "gizmo_none");
    EXPECT_THAT(game.texts("seat0"), ElementsAre("Somebody", "1", "Hello"));
    // The bubble still stands 1.5 s after the message and is gone at 3.1 s.
    game.advance(1.6s);
    EXPECT_FALSE(game.shows("chatBubble"));
}

TEST_F(LeaderboardScenario, ATapOnATakenSeatOpensTheProfileUnlessTheGizmoIsBlocked)
{
    build<LDLeaderboard>();
    seatPlayers({7});
    // Seat 1 is empty and seat 0 is blocked, so neither tap may open a profile, and one check
    // covers both.
    game.tap("seat1/frame");
    gizmo(0).setTouchBlocked(true);
    game.tap("seat0/frame");
    game.advance(1s);
    EXPECT_FALSE(game.shows("PLAYER_PROFILE_IN_GAME"));

    gizmo(0).setTouchBlocked(false);
    game.tap("seat0/frame");
    game.advance(1s);
    EXPECT_EQ(game.text("PLAYER_PROFILE_IN_GAME/text_name"), gizmo(0).playerName());
}

TEST_F(LeaderboardScenario, ThePlacesThatQualifyInLuckyDialsWearTheWheelsBadge)
{
    build<LDLeaderboard>();
    seatPlayers({20, 9, 8});
    for (const GizmoPtr& each : board->gizmos()) {
        // The number is how many places qualify. With 2, seat 0 with 20 and seat 2 with 10 wear
        // the wheel, and seat 1 with 9 gets the empty badge.
        each->setBonusGameType("TwinTop", 2);
    }
    collect(2, 10);
    game.advance(2s);
    EXPECT_EQ(pictureOf("seat2/badge"), "gizmo_wheel_twintop");
    EXPECT_EQ(pictureOf("seat1/badge"), "gizmo_wheel_empty");

    gizmo(0).setBonusWheelSeat(Gizmo::BONUSGAME_STARPLAYER);
    EXPECT_EQ(pictureOf("seat0/badge"), "gizmo_wheel_star_player_twintop");
    EXPECT_THAT(game.texts("seat0/scatterCounter"), ElementsAre());

    board->respondBonusGameEnd();
    collect(0, 1);
    EXPECT_EQ(pictureOf("seat0/badge"), "gizmo_wheel_empty");
}

TEST_F(LeaderboardScenario, TheClockCountsWholeSecondsFollowsANewerTimeAndWaitsAtZeroUntilTheBonus)
{
    build<CLLeaderboard>();
    board->startLeaderboardTimer(130'000, 125'900);
    board->showLeaderboardTimer();
    game.advance(0.8s);
    // 125.9 s less 0.8 s leaves 125.1 s. The clock shows two digits, so 125 whole seconds read 25.
    EXPECT_EQ(game.text("leaderboardTimer"), "25");
    // A newer time while the clock runs is counted down from where it says.
    board->startLeaderboardTimer(9000, 9000);
    game.advance(2s);
    EXPECT_EQ(game.text("leaderboardTimer"), "07");
    EXPECT_EQ(game.node<LeaderboardTimer>("leaderboardTimer").initialTime(), 9000);
    EXPECT_TRUE(game.shows("leaderboardTimer"));

    board->respondBonusGameBegin();
    game.advance(1s);
    EXPECT_FALSE(game.shows("leaderboardTimer"));

    board->startLeaderboardTimer(30'000, 1500);
    board->showLeaderboardTimer();
    game.advance(4s);
    // 1.5 s were left and 4 s have passed: the clock stays in view at 00 and does not count below
    // it.
    EXPECT_EQ(game.text("leaderboardTimer"), "00");
}

struct LeaderboardScreens : LeaderboardScenario {
    void SetUp() override
    {
        LeaderboardScenario::SetUp();
        // Added before a test calls build, so that the board, a later child of the same layer, is
        // drawn over it.
        addCentredPicture(*layer, "game_background", {GameArea::stageWidth() / 2, GameArea::stageHeight() / 2})
            ->setScale(1.27 * GameArea::scaleX());
    }
};

TEST_F(LeaderboardScreens, RaceForTheSeats)
{
    build<CLLeaderboard>();
    seatPlayers({20, 17, 14, 12, 9, 7, 6, 4, 3, 2}, 9);
    board->startLeaderboardTimer(30'000, 28'000);
    board->showLeaderboardTimer();
    gizmo(0).setBonusWheelSeat(Gizmo::BONUSGAME_STARPLAYER);
    gizmo(1).setBonusWheelSeat(Gizmo::BONUSGAME_PARTICIPENT);
    gizmo(0).playSeatedAnimation();
    gizmo(1).playSeatedAnimation();
    gizmo(2).onPlayerDetailsLoaded({.playerId = *gizmo(2).playerID(), .relationshipType = PlayerDetails::FRIEND});
    gizmo(3).onChatMessage(*gizmo(3).playerID(), "Good luck, everybody!");
    layer->add<LDPlayerFeedbackComponent>(LDGameConfig())
        ->showNotificationMessage("ROUND 2:", "Mira is the star player and collects all seated multipliers", "rh", "",
                                  "msg_header_overlay_starplayer");
    // Star, participant, friend, chat bubble, own seat, clock and message are all set up above to
    // appear in one picture.
    game.advance(2.1s);
    game.screenshot("leaderboard-seats");
}

TEST_F(LeaderboardScreens, FirstToTwenty)
{
    build<LDLeaderboard>();
    seatPlayers({20, 17, 14, 12}, 2);
    for (const GizmoPtr& each : board->gizmos()) {
        each->setBonusGameType("Tripletto", 3);
    }
    board->playFirstTo20ScatterSymbolsAnimation(*gizmo(0).playerID());
    layer->add<LDPlayerFeedbackComponent>(LDGameConfig())
        ->showNotificationMessage("ROUND 2: Tripletto",
                                  "Awards 3 winners only, pays 10 to 500 times your Bonus Bank\nLand 3 wheels in one "
                                  "spin to become the star player",
                                  "Tripletto", "Tripletto");
    game.advance(1.2s);
    game.screenshot("leaderboard-first-to-twenty");
}

}
}
