/*
 * Runs a two-option round with two chalice animations and one highlight that they share.
 * createScene() stacks the chalices, the highlight, the options and the gizmo holder in drawing
 * order, and highlightSelection() later moves the highlight to the chosen chalice.
 * showRoundResults() gets the winner from the losing index, plays both outcome clips, picks sounds
 * and gems by the player's own result, and hands over to conclude().
 */
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundChalice.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "gamemodule/games/cavernQuest/bonus/rounds/Gem.hpp"
#include "gamemodule/services/RHSoundManager.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr double CHALICE_Y = 440;
constexpr double RIM_Y = 288;

// Plays the outcome clip and, when it completes, its looping sequel: a win runs "chalis_win" and
// then "chalis_win_loop". The callback holds the chalice by reference, so it is bound to that
// chalice's own lifetime.
void playChaliceAnimation(Animation& chalice, bool win)
{
    const std::string name = win ? "chalis_win" : "chalis_lose";
    chalice.playByName(name);
    chalice.whenComplete(chalice.lifetime(), [&chalice, name] {
        chalice.setLooping(true);
        chalice.playByName(name + "_loop");
    });
}

}

CQBonusRoundChalice::CQBonusRoundChalice(const RoundPlayers& players)
    : CQBonusRound(players, {.background = "bonus_01_bg",
                             .dressing = "chalice_dressing",
                             .optionPitch = 500,
                             .prompt = {.y = 681, .lines = {{"text_pick_a", "text_chalice"}}},
                             .arrowY = 300,
                             .introSound = RHSoundManager::CAVERN_QUEST_BONUS_CHALICE_INTRO})
{
}

void CQBonusRoundChalice::createScene()
{
    for (std::size_t option = 0; option < _chalices.size(); ++option) {
        _chalices[option] = addAnimation(*this, RHGameAssets::CQ_BONUS_E_CHALICE, {optionX(option), CHALICE_Y});
        _chalices[option]->playByIndex(0);
    }
    // It gets no position or clip here; highlightSelection() supplies both.
    _selectedAnimation = addAnimation(*this, RHGameAssets::CQ_BONUS_E_CHALICE_SELECTED);
    for (const AnimationPtr& chalice : _chalices) {
        addOption(*this, chalice->position(), {450, 500});
    }
    addChild(_gizmoHolder);
}

void CQBonusRoundChalice::highlightSelection(std::size_t option)
{
    _selectedAnimation->setPosition(_chalices[option]->position());
    _selectedAnimation->playByIndex(0);
}

void CQBonusRoundChalice::showRoundResults(std::size_t losingOption, const RoundResults& results)
{
    // The options are 0 and 1, so the subtraction yields the other one: 0 gives 1 and 1 gives 0.
    // It would not hold for three options.
    const std::size_t winningOption = 1 - losingOption;
    playChaliceAnimation(*_chalices[losingOption], false);
    playChaliceAnimation(*_chalices[winningOption], true);
    if (results.playerIsWinner) {
        playSoundAfter(0s, RHSoundManager::CAVERN_QUEST_BONUS_CHALICE_ACID_BUBBLES, 0.2);
        playSoundAfter(0.5s, RHSoundManager::CAVERN_QUEST_BONUS_COMMON_WIN_WITH_COINS);
        startEmittingGems(*this, {optionX(winningOption), RIM_Y}, 0.6s);
    } else if (results.playerIsLoser()) {
        // A player who neither won nor lost gets the animations but no sound from these branches.
        playSoundAfter(0s, RHSoundManager::CAVERN_QUEST_BONUS_CHALICE_ACID_BUBBLES);
        playResultSoundAfter(1.5s, results);
    }
    conclude(0.6s, losingOption, results);
}

}
