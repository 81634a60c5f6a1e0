/*
 * Maps a slot family to the function that builds its game view. The navigator walks the table,
 * calls the first maker whose family matches and hands it the signal it was given.
 */
#include "gamemodule/components/RHViewNavigator.hpp"
#include "gamemodule/games/carnivalLoops/CLGameView.hpp"
#include "gamemodule/games/cavernQuest/CQGameView.hpp"
#include "gamemodule/games/gummyFall/GFGameView.hpp"
#include "gamemodule/games/luckyDials/LDGameView.hpp"

namespace reelhaven {
namespace {

struct GameViewMaker {
    SlotFamilyEnum family;
    engine::NodePtr (*make)(const engine::Deferred<>& readyToBegin);
};

// Each instantiation is a plain function with the same signature, so the table can hold its
// address and no view is built until its family is asked for.
template <typename View>
engine::NodePtr makeView(const engine::Deferred<>& readyToBegin)
{
    return engine::make<View>(readyToBegin);
}

/// One line for each machine: `{SlotFamilyEnum::BONUS, makeView<LDGameView>}`.
constexpr std::initializer_list<GameViewMaker> GAME_VIEWS{
    {SlotFamilyEnum::BONUS, makeView<LDGameView>},
    {SlotFamilyEnum::CARNIVAL, makeView<CLGameView>},
    {SlotFamilyEnum::CAVERN_QUEST, makeView<CQGameView>},
    {SlotFamilyEnum::GUMMY_FALL, makeView<GFGameView>},
};

}

engine::NodePtr RHViewNavigator::createGameView(SlotFamilyEnum family, const engine::Deferred<>& readyToBegin)
{
    for (const GameViewMaker& maker : GAME_VIEWS) {
        if (maker.family == family) {
            return maker.make(readyToBegin);
        }
    }
    // A family with no line in the table yields null.
    return nullptr;
}

}
