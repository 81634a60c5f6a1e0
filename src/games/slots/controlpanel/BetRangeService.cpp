/*
 * Holds the ladder of allowed bets and the player's step on it, and decides which steps are open.
 * Steps made by the player are clamped to the ladder and stored, so that init can bring the last
 * one back. The balance and the player's level limit the way up, while a filled bonus bank locks
 * the way down through a second step index. A new ladder either keeps the step number or carries
 * the bets over to their nearest steps, depending on the method that brings it.
 */
#include "games/slots/controlpanel/BetRangeService.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/player/IPlayer.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/services/SoleInstance.hpp"
#include "infrastructure/storage/StorageService.hpp"

#include <cmath>

namespace reelhaven {

namespace {

double wholeChips(double amount)
{
    // Negative amounts and not-a-number both fail the comparison and count as 0, while 12.9
    // becomes 12.
    return amount > 0 ? std::floor(amount) : 0;
}

std::uint32_t playerLevel()
{
    const PlayerPtr& player = Services::context().published<PlayerPtr>().get();
    // Without a player or a level the result is 0, the lowest level for the restriction on high
    // bets.
    return player && player->level() ? player->level()->currentLevel : 0;
}

/// The step of the ladder whose bet is nearest to this one, the lower of two as near.
std::size_t nearestStep(const std::vector<std::uint32_t>& ladder, std::uint32_t bet)
{
    // The values are unsigned, so the smaller one must be subtracted from the larger or the result
    // would wrap round.
    const auto distance = [bet](std::uint32_t allowed) { return allowed > bet ? allowed - bet : bet - allowed; };
    std::size_t nearest = 0;
    for (std::size_t step = 1; step < ladder.size(); ++step) {
        const std::uint32_t here = distance(ladder[step]);
        const std::uint32_t best = distance(ladder[nearest]);
        // For a bet of 250 on 100, 200, 300, the bets 200 and 300 are equally near and 200 stays.
        // The second condition serves a ladder that isn't in rising order, where the lower bet may
        // come later.
        if (here < best || (here == best && ladder[step] < ladder[nearest])) {
            nearest = step;
        }
    }
    return nearest;
}

}

BetRangeService::BetRangeService()
{
    if (soleInstanceExists<BetRangeService>()) {
        throw OrvaneError(OrvaneErrorCodes::GENERIC_ERROR,
                          "Class is singleton. You access it trough getInstance() function!");
    }
}

BetRangeService& BetRangeService::getInstance()
{
    return soleInstance<BetRangeService>();
}

void BetRangeService::init()
{
    // The step is stored, not the bet, and is clamped to the ladder in place at this moment: a
    // stored 12 on a ladder of eight bets becomes 7.
    setStep(engine::leadingInteger(Services::storageService().retrieve(LAST_BET_INDEX).value_or("")));
}

// Keeps the step number, so the bet itself may change with the ladder. An empty list leaves the
// older ladder standing, and the step is clamped in either case.
void BetRangeService::resetOnTableProperties(const std::vector<std::uint32_t>& allowedBets)
{
    if (!allowedBets.empty()) {
        _bets = allowedBets;
    }
    _playerBonusBank = 0;
    setStep(static_cast<double>(_index));
}

// Keeps the bet and not the step number. From 10, 20, 50 to 20, 50, 100, a player at 50 moves from
// step 2 to step 1, and a lock at 20 from step 1 to step 0. The moved step isn't stored until the
// player changes the bet.
void BetRangeService::followAllowedBets(const std::vector<std::uint32_t>& allowedBets)
{
    if (allowedBets.empty()) {
        return;
    }
    // Both steps stand for bets of the older ladder: each moves to where the newer one has that bet, or the bet nearest
    // to it, so that the lock still holds the bet that it held. A lock past the top holds none, and stays past it.
    const std::size_t index = nearestStep(allowedBets, getCurrentBetPerLine());
    const std::size_t lockIndex =
        _lockIndex < _bets.size() ? nearestStep(allowedBets, _bets[_lockIndex]) : allowedBets.size();
    // The ladder is replaced after both searches, because the lock's bet is still looked up in the
    // older one.
    _bets = allowedBets;
    _index = index;
    _lockIndex = lockIndex;
}

std::uint32_t BetRangeService::increaseBetValue()
{
    return changeStep(1);
}

std::uint32_t BetRangeService::decreaseBetValue()
{
    return changeStep(-1);
}

void BetRangeService::setPlayerBalance(double balance)
{
    _playerBalance = wholeChips(balance);
}

void BetRangeService::setCurrentBonusBankAmount(double amount)
{
    // The bank is set first, since the lock depends on whether it is empty.
    _playerBonusBank = wholeChips(amount);
    lockIndex();
}

bool BetRangeService::validateIncreaseForNextStep() const
{
    // The present step is tested, not the next one, so a player at or below the restricted level
    // can still reach the first step of the range but not leave it upwards.
    if (_index >= BET_LEVEL_RESTRICTION_RANGE && playerLevel() <= BET_LEVEL_RESTRICTION) {
        return false;
    }
    // Adding to the index, rather than taking 1 from the size, keeps an empty ladder from wrapping
    // round.
    return _index + 1 < _bets.size() && !isBetBiggerThanBalance();
}

bool BetRangeService::validateDecreaseForNextStep() const
{
    // With chips in the bonus bank the locked step is the lowest that the player can step down to.
    return _index > 0 && (_playerBonusBank == 0 || _index != _lockIndex);
}

void BetRangeService::setStep(double step)
{
    // The ladder must hold at least one bet, or the upper bound would lie below the lower one.
    _index = static_cast<std::size_t>(engine::clampToInt(step, 0, static_cast<int>(_bets.size()) - 1));
}

std::uint32_t BetRangeService::changeStep(int change)
{
    // Adding as a double lets a step down from 0 become -1, which is clamped back to 0. An
    // unsigned index would wrap to a huge number.
    setStep(static_cast<double>(_index) + change);
    Services::storageService().store(LAST_BET_INDEX, std::to_string(_index));
    return getCurrentBetPerLine();
}

void BetRangeService::lockIndex()
{
    if (_playerBonusBank == 0) {
        _lockIndex = 0;
    } else if (_index > _lockIndex + 1) {
        // The lock trails one step behind the bet and, while the bank is filled, never falls here.
        // At step 5 with the lock at 0 it becomes 4, so one step down remains. Going down to 4
        // leaves it there, and at step 6 the next bank amount raises it to 5.
        _lockIndex = _index - 1;
    }
}

}
