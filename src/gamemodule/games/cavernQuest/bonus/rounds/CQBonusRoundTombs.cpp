/*
 * Runs a two-chest round in which each chest is one animation with a selection overlay at the same
 * place. createScene() builds both from the TOMBS table and leaves them at rest, and
 * highlightSelection() starts the overlay and settles which chest is in front. showRoundResults()
 * opens both chests, but the treasure and the gems are shown only to a player who won.
 */
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundTombs.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "gamemodule/games/cavernQuest/bonus/rounds/Gem.hpp"
#include "gamemodule/services/RHSoundManager.hpp"

namespace reelhaven {

using namespace engine;

namespace {

// These are clip indices for playByIndex(), so their order must match the clips in both chest
// animations.
enum TombClip : std::size_t { CLOSED, TREASURE, CURSE, GLIMPSE };

struct Tomb {
    std::string_view animation;
    std::string_view overlay;

    /// From the middle of the scene.
    Point opening;
};

constexpr std::array<Tomb, 2> TOMBS{{
    {RHGameAssets::CQ_BONUS_A_CHEST_LEFT, RHGameAssets::CQ_BONUS_A_CHEST_LEFT_SELECTED, {-236, 90}},
    {RHGameAssets::CQ_BONUS_A_CHEST_RIGHT, RHGameAssets::CQ_BONUS_A_CHEST_RIGHT_SELECTED, {236, 86}},
}};

}

CQBonusRoundTombs::CQBonusRoundTombs(const RoundPlayers& players)
    : CQBonusRound(players, {.background = "bonus_01_bg",
                             .backgroundOverlap = 1,
                             .dressing = "tombs_dressing",
                             .optionPitch = 512,
                             .prompt = {.y = 250, .lines = {{"text_pick_a", "text_chest"}}},
                             .arrowPitch = 510,
                             .arrowY = 430,
                             .introSound = RHSoundManager::CAVERN_QUEST_BONUS_TOMBS_INTRO})
{
}

void CQBonusRoundTombs::setUp()
{
    // The loop below reorders children of _gizmoHolder, so the base class has to set up the gizmos
    // first.
    CQBonusRound::setUp();

    // The own gizmo is drawn over all others.
    for (std::size_t seat = players().playerSeatNumber.value_or(SEAT_COUNT) + 1; seat < SEAT_COUNT; ++seat) {
        // Seats after the player's go to the back one by one. With five seats added in order and
        // the player in seat 2, the order becomes 4, 3, 0, 1, 2. Without a seat the loop starts
        // past SEAT_COUNT and does nothing.
        _gizmoHolder->setChildIndex(*players().gizmos[seat], 0);
    }
}

void CQBonusRoundTombs::createScene()
{
    for (std::size_t option = 0; option < TOMBS.size(); ++option) {
        const Point place{optionX(option), _centre.y + 175};
        _tombs[option] = addAnimation(*this, TOMBS[option].animation, place);
        _tombs[option]->playByIndex(CLOSED);
        _overlays[option] = addAnimation(*this, TOMBS[option].overlay, place);
        _overlays[option]->playByIndex(0);
        // Stopped at once, so that the overlay rests until highlightSelection() plays it.
        _overlays[option]->stop();
        addOption(*this, place - Point{0, 40}, {450, 340});
    }
    addChild(_gizmoHolder);
}

void CQBonusRoundTombs::highlightSelection(std::size_t option)
{
    _overlays[option]->playByIndex(0);
    // The left chest is added first and so lies behind the right one; choosing it lifts it to the
    // right chest's depth. The comparison matters on a repeated call: the left chest would then be
    // in front already, and moving it to the right one's index would put it behind again.
    if (const auto rightDepth = childIndex(*_tombs[1]); option == 0 && childIndex(*_tombs[0]) < rightDepth) {
        setChildIndex(*_tombs[0], *rightDepth);
    }
}

void CQBonusRoundTombs::showRoundResults(std::size_t losingOption, const RoundResults& results)
{
    const std::size_t winningOption = 1 - losingOption;
    _tombs[losingOption]->playByIndex(CURSE);
    // A player who did not win sees another clip on the winning chest, without the gems.
    _tombs[winningOption]->playByIndex(results.playerIsWinner ? TREASURE : GLIMPSE);
    playSoundAfter(0s, RHSoundManager::CAVERN_QUEST_BONUS_TOMBS_OPENING);
    if (results.playerIsWinner) {
        // The opening is an offset from the scene's centre: for the left chest, 236 to the left
        // and 90 down.
        startEmittingGems(*this, _centre + TOMBS[winningOption].opening, 0.5s);
        playSoundAfter(0.8s, RHSoundManager::CAVERN_QUEST_BONUS_COMMON_WIN_WITH_COINS);
    } else {
        playSoundAfter(0.7s, RHSoundManager::CAVERN_QUEST_BONUS_TOMBS_CLOSING);
        playResultSoundAfter(2s, results);
    }
    conclude(1.2s, losingOption, results);
}

}
