/*
 * Builds a statue between two halves of a plinth with a spiked block above, and animates its
 * shimmer, glow and destruction. The shimmer is a chain of waits and clips bound to _shimmer,
 * which glow() ends. stomp() runs the fall and the impact side by side.
 */
#include "gamemodule/games/cavernQuest/bonus/rounds/SpikesAndStatue.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/Pieces.hpp"

namespace reelhaven {

using namespace engine;

namespace {

enum StatueClip : std::size_t { SHIMMER, GLOW };

constexpr double SHAFT_BOTTOM = -254;
constexpr double SHAFT_TOP = -565;

}

SpikesAndStatue::SpikesAndStatue()
{
    addPicture(*this, "bottom_block_back", {0, 112})->alignPivot(HAlign::Center, VAlign::Top);
    _statue = addAnimation(*this, RHGameAssets::CQ_BONUS_C_GOLD_STATUE, {0, 38});
    _statue->playByIndex(SHIMMER);
    _statue->stop();
    awaitGlimmer();
    createTopPart();
    // Added last, so that the statue and the lowered block are drawn behind the plinth's front.
    addPicture(*this, "bottom_block", {0, 160})->alignPivot(HAlign::Center, VAlign::Top);
}

void SpikesAndStatue::createTopPart()
{
    _topPart = add<Sprite>();
    _topPart->setY(-130);
    addPicture(*_topPart, "spiked_block")->alignPivot(HAlign::Center, VAlign::Bottom);
    // Stacks pieces upwards, each standing on the one before, until the top is passed. Pieces 100
    // high would stand at -254, -354, -454 and -554.
    for (double y = SHAFT_BOTTOM; y > SHAFT_TOP;) {
        const ImagePtr piece = addPicture(*_topPart, "vertical_repeat", {-1, y});
        // Without a texture there is no dependable height to step by, and the loop might not end.
        if (!piece->texture()) {
            return;
        }
        piece->alignPivot(HAlign::Center, VAlign::Bottom);
        y -= piece->height();
    }
}

void SpikesAndStatue::awaitGlimmer()
{
    // The wait and the clip's completion are both bound to _shimmer, so ending it breaks the chain
    // at either step.
    after(_shimmer, Seconds(randomBetween(0, 3)), [this] {
        _statue->playByIndex(SHIMMER);
        _statue->whenComplete(_shimmer, [this] { awaitGlimmer(); });
    });
}

void SpikesAndStatue::glow()
{
    // This has to come first, or a pending shimmer could replace the glow.
    _shimmer.end();
    _statue->playByIndex(GLOW);
}

void SpikesAndStatue::stomp(std::function<void()> onImpact)
{
    Tween(*_topPart, 0.3s)
        .to(Y, 215)
        .ease(ease::quadIn)
        .onComplete([this] {
            playAndDispose(*addAnimation(*this, RHGameAssets::CQ_BONUS_C_DUST, {0, 150}));
        })
        .start(lifetime());
    // Slightly ahead of the landing at 0.3s: with the quadratic ease the block is then near y 110
    // on its way from -130 to 215. The dust waits for the landing itself.
    after(lifetime(), 0.25s, [this, onImpact = std::move(onImpact)] {
        SoundManager::getInstance().playSound(RHSoundManager::CAVERN_QUEST_BONUS_SPIKES_SMASH, 0.7);
        _statue->setVisible(false);
        onImpact();
    });
}

}
