/*
 * The round in which a boulder knocks one of two platforms into the water. `createScene` builds
 * the props and hit areas, a pick moves one shared highlight onto its platform, and the results
 * start a sequence timed from the boulder's animation: impact, sinking platform, splash, then the
 * common ending in `conclude`. The looping fire sound belongs to the sound manager and not to the
 * scene, so it is stopped by hand, both at the impact and on disposal.
 */
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundBoulder.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr std::string_view FIRE_SOUND = RHSoundManager::CAVERN_QUEST_BONUS_BOULDER_FIRE;
constexpr int FIRE_REPEATS = 999;
constexpr Seconds IMPACT = 1.117s;
constexpr Seconds SINK_TIME = 0.2s;

// Measures that depend on the screen's width. Y grows downwards, and `sinkDepth` is a distance
// from `platformY`, not a position: on the narrower layout a platform sinks from 712 to 852, past
// the water line at 738.
struct Layout {
    double torchOffset;
    double platformY;
    double sinkDepth;
    double waterLine;
};

Layout layout()
{
    return GameArea::isExtraWideScreen() ? Layout{520, 742, 170, 868} : Layout{452, 712, 140, 738};
}

}

// The pulsing indexes count through both lines: 0 is the first line's only picture, so 1 and 3 are
// the left and right words, and the word between them stays still.
CQBonusRoundBoulder::CQBonusRoundBoulder(const RoundPlayers& players)
    : CQBonusRound(players, {.background = "bonus_03_bg_half",
                             .backgroundOverlap = 1,
                             .dressing = "boulder_dressing",
                             .optionPitch = 512,
                             .prompt = {.y = 250,
                                        .lines = {{"bouldertext_pick"},
                                                  {"bouldertext_left", "bouldertext_or", "bouldertext_right"}},
                                        .pulsing = {1, 3}},
                             .arrowPitch = 510,
                             .arrowY = 640,
                             .introSound = RHSoundManager::CAVERN_QUEST_BONUS_BOULDER_INTRO})
{
}

void CQBonusRoundBoulder::createScene()
{
    // The side serves both as the sign of the offset and as the horizontal scale, so the second
    // torch mirrors the first.
    for (const double side : {-1.0, 1.0}) {
        const AnimationPtr torch =
            addAnimation(*this, RHGameAssets::CQ_BONUS_D_TORCH, _centre + Point{side * layout().torchOffset, 50});
        torch->setScaleX(side);
        torch->setLooping(true);
        torch->playByIndex(0);
    }
    for (std::size_t option = 0; option < _platforms.size(); ++option) {
        _platforms[option] =
            addAnimation(*this, RHGameAssets::CQ_BONUS_D_PLATFORM, {optionX(option), layout().platformY});
        _platforms[option]->setScaleX(option == 0 ? 1 : -1);
        _platforms[option]->playByIndex(0);
    }
    // Added after the platforms and before the boulder and the gizmos, so the highlight covers a
    // platform but not what stands on it.
    _selectedPlatform = addAnimation(*this, RHGameAssets::CQ_BONUS_D_PLATFORM_SELECTED);
    _boulderAnimation = addAnimation(*this, RHGameAssets::CQ_BONUS_D_BOULDER, _centre);
    _boulderAnimation->playByIndex(0);
    addChild(_gizmoHolder);
    // Hit areas have to be added from left to right, which is the platforms' order. They are
    // centred 130 above each platform, to take in the gizmos' space too.
    for (const AnimationPtr& platform : _platforms) {
        addOption(*this, platform->position() - Point{0, 130}, {450, 400});
    }
    after(lifetime(), 1.3s, [] { SoundManager::getInstance().playSound(FIRE_SOUND, 0.2, FIRE_REPEATS); });
}

void CQBonusRoundBoulder::onDispose()
{
    // Covers a round that is disposed before its boulder lands.
    SoundManager::getInstance().stopSound(FIRE_SOUND);
    CQBonusRound::onDispose();
}

void CQBonusRoundBoulder::highlightSelection(std::size_t option)
{
    // Takes over the mirroring as well as the place, since the right platform is flipped.
    _selectedPlatform->setPosition(_platforms[option]->position());
    _selectedPlatform->setScaleX(_platforms[option]->scaleX());
    _selectedPlatform->playByIndex(0);
}

void CQBonusRoundBoulder::showRoundResults(std::size_t losingOption, const RoundResults& results)
{
    // Brings the boulder to the front, over the gizmos and hit areas that were added after it.
    setChildIndex(*_boulderAnimation, numChildren() - 1);
    // Animation 0 is the one played at the start, and the outcomes follow it: losing option 0
    // plays 1, and option 1 plays 2.
    _boulderAnimation->playByIndex(1 + losingOption);
    playSoundAfter(0.1s, RHSoundManager::CAVERN_QUEST_BONUS_BOULDER_ROCK_1, 0.3);
    playSoundAfter(0.5s, RHSoundManager::CAVERN_QUEST_BONUS_BOULDER_ROCK_2, 0.45);
    playSoundAfter(1s, RHSoundManager::CAVERN_QUEST_BONUS_BOULDER_ROCK_3, 0.6);
    after(lifetime(), IMPACT, [this, losingOption] { dropPlatform(losingOption); });
    playResultSoundAfter(1.2s, results);
    // Comes 0.083 seconds after the impact, so the losers go while their platform is still
    // sinking.
    conclude(1.2s, losingOption, results);
}

void CQBonusRoundBoulder::dropPlatform(std::size_t option)
{
    Tween(*_platforms[option], SINK_TIME).by(Y, layout().sinkDepth).ease(ease::quadIn).start(lifetime());
    // Waits for the platform to finish sinking, so the splash comes about 1.32 seconds after the
    // results. It gets a new player that disposes itself.
    after(lifetime(), SINK_TIME, [this, option] {
        playAndDispose(
            *addAnimation(*this, RHGameAssets::CQ_BONUS_A_WATER_SPLASH, {optionX(option), layout().waterLine}));
    });
    screenShake();
    SoundManager::getInstance().playSound(RHSoundManager::CAVERN_QUEST_BONUS_BOULDER_WATER);
    SoundManager::getInstance().stopSound(FIRE_SOUND);
}

}
