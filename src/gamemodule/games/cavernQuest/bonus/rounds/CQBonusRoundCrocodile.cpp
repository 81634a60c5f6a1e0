/*
 * Runs a three-cage round in which the losing cage is taken from below. Each Cage supplies two
 * layers, and createScene() puts the gizmo holder between the back layers and the front ones, so
 * gizmos pass behind the bars. Ripples repeat on their own layer through a timer that addDroplet()
 * renews. showRoundResults() starts the attack, whose steps are separate timers counted from the
 * same moment, and then hands over to conclude().
 */
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundCrocodile.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr std::size_t CAGE_COUNT = 3;
constexpr Point CAGE_HIT_AREA{300, 600};

constexpr Seconds DROPLET_INTERVAL = 1.5s;
// Compared with a count that starts at 0, so the fourth, fifth and sixth ripples are heard and
// later ones are silent.
constexpr int FIRST_HEARD_DROPLET = 3;
constexpr int LAST_HEARD_DROPLET = 5;

/// The crocodile is under water below this share of the screen's height.
constexpr double WATER_LINE = 0.95;

}

CQBonusRoundCrocodile::CQBonusRoundCrocodile(const RoundPlayers& players)
    : CQBonusRound(players, {.background = "bonus_03_bg_half",
                             .dressing = "crocodile_dressing",
                             .optionCount = CAGE_COUNT,
                             .optionPitch = 350,
                             .prompt = {.y = 681, .lines = {{"text_pick_a", "text_cage"}}},
                             .arrowY = 420,
                             .arrowStyle = RoundArrow::Style::Below,
                             .introSound = RHSoundManager::CAVERN_QUEST_BONUS_CROCODILE_INTRO})
{
}

void CQBonusRoundCrocodile::createScene()
{
    // Added before the cages, so that the ripples stay behind them however late they appear.
    _dropletLayer = add<Sprite>();
    for (std::size_t option = 0; option < CAGE_COUNT; ++option) {
        _cages.push_back(std::make_unique<Cage>(Point{optionX(option), 0}));
        addChild(_cages.back()->backLayer());
    }
    addChild(_gizmoHolder);
    for (const auto& cage : _cages) {
        // The front layer already stands at the cage's anchor, so x is 0 here. As that layer does
        // not swing, the hit area keeps still while the cage moves.
        addOption(*addChild(cage->frontLayer()), {0, Cage::DROP + 60}, CAGE_HIT_AREA);
    }
    after(lifetime(), INTRO_DELAY, [this] { addDroplet(); });
}

void CQBonusRoundCrocodile::addDroplet()
{
    const Point place{randomBetween(400, 964), randomBetween(650, 750)};
    const AnimationPtr ripple = addAnimation(*_dropletLayer, RHGameAssets::CQ_BONUS_A_WATER_RIPPLE, place);
    ripple->setScale(0.5);
    playAndDispose(*ripple);
    if (_numWaterDrops >= FIRST_HEARD_DROPLET && _numWaterDrops <= LAST_HEARD_DROPLET) {
        SoundManager::getInstance().playSound(RHSoundManager::CAVERN_QUEST_BONUS_CROCODILE_WATER_DROP, 0.2);
    }
    ++_numWaterDrops;
    // Each call books the next one, and the round's lifetime ends the chain.
    after(lifetime(), DROPLET_INTERVAL, [this] { addDroplet(); });
}

// The place depends on the seat and the cage's present swing. The group's index and size are
// ignored, so a gizmo need not move over when others join or leave the cage.
Point CQBonusRoundCrocodile::getGizmoIdealPosition(std::size_t seat, std::size_t option, std::size_t, std::size_t) const
{
    return _cages[option]->placeOf(seat);
}

Sprite& CQBonusRoundCrocodile::getGizmoHolder(std::optional<std::size_t> option)
{
    // A gizmo that has chosen hangs in its cage's own holder, and so swings and shrinks with the
    // cage. Without a choice it belongs to the round's common holder.
    return option ? _cages[*option]->gizmoHolder() : *_gizmoHolder;
}

void CQBonusRoundCrocodile::highlightSelection(std::size_t option)
{
    _cages[option]->glow();
}

void CQBonusRoundCrocodile::showRoundResults(std::size_t losingOption, const RoundResults& results)
{
    alligatorEatCage(losingOption);
    conclude(1.2s, losingOption, results);
    playResultSoundAfter(2s, results);
}

void CQBonusRoundCrocodile::alligatorEatCage(std::size_t option)
{
    constexpr double HEIGHT = GameArea::DESIGNED_GAME_HEIGHT;
    const double x = optionX(option);
    // Either direction is equally likely. The factor mirrors the animation and also moves the
    // splashes: with 1 they are at x - 100 and x - 5, with -1 at x + 100 and x - 45.
    const double facing = randomBetween(0, 1) < 0.5 ? -1 : 1;

    const AnimationPtr alligator = addAnimation(*this, RHGameAssets::CQ_BONUS_B_CROC, {x, _centre.y});
    alligator->setScaleX(facing);
    // The mask runs from half the height above the centre to 0.45 of it below, which cuts off the
    // lowest 5% of the screen. The dive's splash is placed on that same line.
    alligator->setMask(
        Rectangle{-GameArea::visibleWidth() / 2, -HEIGHT / 2, GameArea::visibleWidth(), WATER_LINE * HEIGHT});

    const double bottom = _centre.y + HEIGHT / 2;
    const AnimationPtr leap = addAnimation(*this, RHGameAssets::CQ_BONUS_A_WATER_SPLASH, {x - 100 * facing, bottom});
    leap->setScale(0.7);
    const AnimationPtr dive = addAnimation(*this, RHGameAssets::CQ_BONUS_A_WATER_SPLASH,
                                           {x + 20 * facing - 25, bottom - (1 - WATER_LINE) * HEIGHT});

    // The times must stay in step with the clip that starts at 1s: the leap's splash at 1.2s, the
    // cage gone from 1.4s, the dive at 1.7s. The result sound follows at 2s.
    after(lifetime(), 1s, [alligator] { alligator->playByIndex(0); });
    after(lifetime(), 1.2s, [leap] { playAndDispose(*leap); });
    playSoundAfter(1.2s, RHSoundManager::CAVERN_QUEST_BONUS_CROCODILE_WRECKING_CAGE, 0.3);
    after(lifetime(), 1.4s, [this, option] { _cages[option]->shrinkCage(); });
    after(lifetime(), 1.7s, [dive] { playAndDispose(*dive); });
    playSoundAfter(1.7s, RHSoundManager::CAVERN_QUEST_BONUS_CROCODILE_WATER, 0.6);
}

}
