/*
 * Runs a three-statue round by delegating the visuals to SpikesAndStatue, one per option. The
 * round places the statues, passes the selection on as a glow and lets the losing one be crushed,
 * with a screen shake as its impact callback.
 */
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundSpikes.hpp"

#include "gamemodule/services/RHSoundManager.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr std::size_t STATUE_COUNT = 3;

}

CQBonusRoundSpikes::CQBonusRoundSpikes(const RoundPlayers& players)
    : CQBonusRound(players, {.background = "bonus_03_bg_half",
                             .tint = 0xA0A0A0,
                             .dressing = "spikes_dressing",
                             .optionCount = STATUE_COUNT,
                             .optionPitch = 350,
                             .prompt = {.y = 705, .lines = {{"text_pick_a", "text_statue"}}},
                             .arrowY = 320,
                             .introSound = RHSoundManager::CAVERN_QUEST_BONUS_SPIKES_INTRO})
{
}

void CQBonusRoundSpikes::createScene()
{
    for (std::size_t option = 0; option < STATUE_COUNT; ++option) {
        const auto statue = add<SpikesAndStatue>();
        statue->setPosition(optionX(option), _centre.y);
        // The option is a child of the statue, so the empty point centres it on the statue's own
        // origin.
        addOption(*statue, {}, {300, 768});
        _statues.push_back(statue);
    }
    addChild(_gizmoHolder);
}

void CQBonusRoundSpikes::highlightSelection(std::size_t option)
{
    _statues[option]->glow();
}

void CQBonusRoundSpikes::showRoundResults(std::size_t losingOption, const RoundResults& results)
{
    // The impact comes 0.25s into the stomp, ahead of the 0.5s given to conclude() and the result
    // sound at 1s.
    _statues[losingOption]->stomp([this] { screenShake(); });
    conclude(0.5s, losingOption, results);
    playResultSoundAfter(1s, results);
}

}
