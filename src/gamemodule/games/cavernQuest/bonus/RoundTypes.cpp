/*
 * Maps a round's server name to its map icon and to the function that builds it. A lookup goes
 * through one constant table, so a new kind of round needs a row here before it can be found.
 */
#include "gamemodule/games/cavernQuest/bonus/RoundTypes.hpp"

#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundBoulder.hpp"
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundChalice.hpp"
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundCrocodile.hpp"
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundSpikes.hpp"
#include "gamemodule/games/cavernQuest/bonus/rounds/CQBonusRoundTombs.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

// Gives each round class a plain function of the same signature, which the table can store as a
// pointer.
template <typename Round>
std::shared_ptr<CQBonusRound> makeRound(const RoundPlayers& players)
{
    return engine::make<Round>(players);
}

constexpr std::array<RoundType, 5> ROUND_TYPES{{
    {BONUS_GAME_TYPE_BOULDER, "bonus_boulder", makeRound<CQBonusRoundBoulder>},
    {BONUS_GAME_TYPE_SPIKES, "bonus_spikes", makeRound<CQBonusRoundSpikes>},
    {BONUS_GAME_TYPE_CROCODILE, "bonus_croc", makeRound<CQBonusRoundCrocodile>},
    {BONUS_GAME_TYPE_CHALICE, "bonus_chalise", makeRound<CQBonusRoundChalice>},
    {BONUS_GAME_TYPE_TOMBS, "bonus_tombs", makeRound<CQBonusRoundTombs>},
}};

}

const RoundType* findRoundType(std::string_view name)
{
    const auto found = std::ranges::find(ROUND_TYPES, name, &RoundType::name);
    // Points into the constant table, so the result stays valid and nobody has to free it.
    return found == ROUND_TYPES.end() ? nullptr : &*found;
}

}
