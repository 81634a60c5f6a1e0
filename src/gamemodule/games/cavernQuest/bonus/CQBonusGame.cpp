/*
 * Turns the server's messages about a quest into a sequence on screen: map, round, next map, and
 * at last the results. A round's start and the picks wait in afterIntroduction() until the map has
 * had its time, while round results go straight to the current round. The final results start two
 * timers in armSettlement(), one for showing them and one for resolving the promise that the
 * caller waits on. Newer table properties may come at any point, so multipliers are looked up when
 * needed and the timers are armed again.
 */
#include "gamemodule/games/cavernQuest/bonus/CQBonusGame.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/display/Color.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/games/cavernQuest/bonus/BonusMap.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "gamemodule/games/cavernQuest/bonus/RoundTypes.hpp"
#include "games/slots/commands/NewerTableProperties.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

constexpr Logger LOG("CQBonusGame");

constexpr Seconds INTRODUCTION_TIME = 2.5s;
constexpr Seconds ROUND_FADE_IN_TIME = 2s;
constexpr Seconds FADE_OUT_DELAY = 3s;
constexpr Seconds FADE_OUT_TIME = 1.5s;
constexpr float OBSERVER_SATURATION = -0.9F;

/// A time that the table has left out takes none.
Seconds tableTime(double millis)
{
    // NaN and infinity count as zero. A negative time passes through, and armSettlement() limits
    // the resulting waits to zero.
    return Milliseconds(std::isfinite(millis) ? millis : 0);
}

std::string amountText(double amount)
{
    return StringUtils::insertCommaToThousands(numberToText(amount));
}

}

// The map is built from the member and not the parameter, which has been moved from by then. This
// relies on the order being declared before the map in the class.
CQBonusGame::CQBonusGame(SeatGizmos gizmos, std::vector<std::string> bonusRoundsOrder,
                         std::optional<std::size_t> playerSeatNumber, TablePropertiesPtr tableProperties)
    : _gizmos(std::move(gizmos))
    , _bonusRoundsOrder(std::move(bonusRoundsOrder))
    , _playerSeatNumber(playerSeatNumber)
    , _tableProperties(std::move(tableProperties))
    , _gameContainer(add<Sprite>())
    , _map(add<BonusMap>(_bonusRoundsOrder))
{
    setName("bonusGame");
    setVisible(false);
    followNewerTableProperties(lifetime(),
                               [this](TablePropertiesPtr properties) { followTableProperties(std::move(properties)); });
}

void CQBonusGame::followTableProperties(TablePropertiesPtr tableProperties)
{
    // The times and multipliers that the quest took from the older properties follow the newer ones: a cooldown of
    // minutes that was armed before a good set came would hold the table for all of it.
    _tableProperties = std::move(tableProperties);
    if (_currentRound) {
        const CQBonusGameProperties properties = propertiesOf(_currentRoundType);
        _currentRound->followMultipliers(properties.losingMultiplier, properties.winningMultiplier);
    }
    // There is nothing to arm before the results are in, and nothing left to arm once the promise
    // has been resolved.
    if (_results && _finished.promise().pending()) {
        armSettlement();
    }
    // Before the results are shown no correction is needed, because showFinalResults() reads the
    // newest properties itself.
    if (const BonusGameResultsPlayer* own = ownResult(); own && _finalResultsShown) {
        showOwnResult(*own, true);
    }
}

void CQBonusGame::standDown()
{
    // Drops the introduction's timer together with the steps that wait for it. The settlement is
    // left running, so the promise of the final results still resolves.
    _introduction.cancelAll();
    setTouchable(false);
}

void CQBonusGame::notifyRoundStarted(const std::string& type, const SeatNumbers& winners, const SeatNumbers& losers,
                                     Seconds timeRemaining)
{
    // Once the own seat is among the losers, the player remains an observer for the rest of the
    // quest.
    _playerIsObserver = _playerIsObserver || hasOwnSeat(losers);
    // A start that arrives during an introduction joins it instead of beginning another. A type
    // that is not in the order yields the order's length, which the map ignores.
    if (!_introductionComplete.pending()) {
        show(static_cast<std::size_t>(std::ranges::find(_bonusRoundsOrder, type) - _bonusRoundsOrder.begin()));
    }
    // Keeps the deadline and not the time left, because the introduction uses some of it up: 10
    // seconds on arrival are 7.5 when the round starts 2.5 seconds later.
    afterIntroduction(
        [this, type, winners, deadline = now() + timeRemaining] { startRound(type, winners, deadline - now()); });
}

void CQBonusGame::show(std::size_t roundNumber)
{
    setVisible(true);
    _map->showNextDestination(roundNumber, _playerIsObserver);

    // Each introduction gets a fresh promise, since the previous one is already resolved and would
    // let the steps through at once.
    const Deferred<> introduction;
    _introductionComplete = introduction.promise();
    after(_introduction, INTRODUCTION_TIME, [introduction] { introduction.resolve(); });
}

void CQBonusGame::afterIntroduction(std::function<void()> step)
{
    _introductionComplete.then(_introduction, std::move(step));
}

void CQBonusGame::startRound(const std::string& type, const SeatNumbers& participants, Seconds timeRemaining)
{
    const RoundType* known = findRoundType(type);
    // An unknown type is played as the tombs round, but its own name is kept below, so multipliers
    // are still looked up under the type that was sent.
    const RoundType& roundType = known ? *known : *findRoundType(BONUS_GAME_TYPE_TOMBS);
    const auto previous = std::exchange(_currentRound, roundType.make({_gizmos, _playerSeatNumber, participants}));
    _currentRoundType = type;
    _currentRound->setName(std::string(roundType.name));
    _gameContainer->addChild(_currentRound);

    // An observer sees the round drained of colour and without a running countdown. The start is
    // announced only after addChild(), because the countdown is created in the round's setUp().
    if (_playerIsObserver) {
        _gameContainer->setColorFilter(saturationMatrix(OBSERVER_SATURATION));
    } else {
        _currentRound->notifyRoundHasBegun(timeRemaining);
    }
    Tween(*_currentRound, ROUND_FADE_IN_TIME).fromTo(ALPHA, 0, 1).start(lifetime());
    if (previous) {
        // The old round stays underneath until the new one has faded in, but must not take picks
        // meanwhile. The new round has taken over the gizmos by the time it is disposed, so they
        // are not removed with it.
        previous->setTouchable(false);
        after(lifetime(), ROUND_FADE_IN_TIME, [previous] { previous->dispose(); });
    }
}

void CQBonusGame::notifyLuckyPositionSelected(std::int32_t seatNumber, std::int32_t option)
{
    // A pick announced during the introduction is queued behind startRound(), so it reaches the
    // round it belongs to and not the previous one.
    afterIntroduction([this, seatNumber, option] {
        if (_currentRound) {
            _currentRound->notifySelectionWasMade(seatNumber, option);
        }
    });
}

void CQBonusGame::notifyRoundResults(std::int32_t losingOption, const SeatNumbers& winners, const SeatNumbers& losers)
{
    if (!_currentRound) {
        return;
    }
    const CQBonusGameProperties properties = propertiesOf(_currentRoundType);
    // With the own seat in neither list the player counts as not participating, and the round
    // plays no result sound.
    _currentRound->notifyRoundResults(losingOption,
                                      {.losingMultiplier = properties.losingMultiplier,
                                       .winningMultiplier = properties.winningMultiplier,
                                       .lastRound = isLastRound(_currentRoundType),
                                       .playerIsWinner = hasOwnSeat(winners),
                                       .isPlayerParticipating = hasOwnSeat(winners) || hasOwnSeat(losers)});
}

Promise<> CQBonusGame::notifyBonusGameResults(const BonusGameResultsCommand& results)
{
    _finalResultsReceived = true;
    if (results.isInitialRendering) {
        LOG.warn("Ending bonus game as player joined during the bonus game and he's not participating in it.");
        if (_currentRound) {
            _currentRound->notifyBonusGameComplete();
        }
    }
    // The results and their arrival time must be stored before the timers are armed, which count
    // from that moment however often they are armed again.
    _results = results;
    _resultsArrival = now();
    armSettlement();
    return _finished.promise();
}

// With a cooldown of 5 seconds, a settlement of 10 and results that arrived 3 seconds ago, the
// results show in 2 seconds and the quest ends in 12. A moment that has already passed is due at
// once. Both timers are cancelled first, so a repeat replaces them, and once the results have been
// shown only the end is armed.
void CQBonusGame::armSettlement()
{
    _settlement.cancelAll();
    const Seconds cooldown = tableTime(_tableProperties->millisBonusRoundCooldown());
    const Seconds settlement = tableTime(_tableProperties->millisWheelOfFortuneSettlement());
    const Seconds elapsed = now() - _resultsArrival;
    if (!_finalResultsShown) {
        after(_settlement, std::max(cooldown - elapsed, Seconds(0)), [this] { showFinalResults(); });
    }
    after(_settlement, std::max(cooldown + settlement - elapsed, Seconds(0)),
          [finished = _finished] { finished.resolve(); });
}

void CQBonusGame::showFinalResults()
{
    // From here on newer properties correct the lines on the map, and armSettlement() does not
    // show the results a second time.
    _finalResultsShown = true;
    if (const BonusGameResultsPlayer* own = ownResult()) {
        showOwnResult(*own, false);
    }
    // The round is gone after 3 + 1.5 = 4.5 seconds, while the map with the results stays for 6.
    Tween(*_gameContainer, FADE_OUT_TIME).to(ALPHA, 0).delay(FADE_OUT_DELAY).start(lifetime());
    if (_currentRound) {
        _currentRound->notifyBonusGameComplete();
    }
}

const BonusGameResultsPlayer* CQBonusGame::ownResult() const
{
    // The search does not stop at a match, so an entry among the winners takes precedence over one
    // among the losers. The pointer leads into _results and lasts only until that is replaced.
    const BonusGameResultsPlayer* own = nullptr;
    if (_results) {
        for (const auto* group : {&_results->losers, &_results->winners}) {
            for (const BonusGameResultsPlayer& entry : *group) {
                if (hasOwnSeat({entry.seatNumber})) {
                    own = &entry;
                }
            }
        }
    }
    return own;
}

void CQBonusGame::showOwnResult(const BonusGameResultsPlayer& entry, bool again)
{
    const CQBonusGameProperties properties = propertiesOf(entry.bonusRoundType);
    const double multiplier = entry.isWinner ? properties.winningMultiplier : properties.losingMultiplier;
    const std::string total = amountText(roundHalfUp(entry.winnings));
    // The bank is worked back from the winnings and rounded to a tenth: 1000 won at a multiplier
    // of 3 gives 3333 / 10 = 333.3. Without a positive multiplier both texts stay empty, which
    // avoids the division and makes the map leave the two lines out.
    const auto [bonusBank, multiplierShown] =
        multiplier > 0
            ? std::pair(amountText(roundHalfUp(10 * entry.winnings / multiplier) / 10), multiplierText(multiplier))
            : std::pair(std::string(), std::string());
    if (again) {
        _map->followResults(bonusBank, multiplierShown);
    } else {
        _map->showResults(bonusBank, multiplierShown, total);
    }
}

bool CQBonusGame::hasOwnSeat(const SeatNumbers& seats) const
{
    // A seat number that has no index cannot match, because the player's own seat is known to be
    // set at this point.
    return _playerSeatNumber &&
           std::ranges::any_of(seats, [this](std::int32_t seat) { return seatIndex(seat) == _playerSeatNumber; });
}

CQBonusGameProperties CQBonusGame::propertiesOf(const std::string& type) const
{
    const auto& rows = _tableProperties->bonusGameGames();
    const auto row = rows.find(type);
    return row == rows.end() ? CQBonusGameProperties{} : row->second;
}

bool CQBonusGame::isLastRound(const std::string& type) const
{
    const auto& rounds = _tableProperties->bonusGameGamesInRounds();
    // The last entry may hold several types, and any of them counts as the last round. With no
    // rounds listed, none does.
    return !rounds.empty() && std::ranges::count(rounds.back(), type) > 0;
}

}
