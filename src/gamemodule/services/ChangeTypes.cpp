/*
 * Turns the type name of a table change into a call of the matching ChangeReader operation. A
 * constant table pairs names with member function pointers; readChange looks the name up, decides
 * whether the change has to be read at all, runs the operation on a short-lived reader, and puts
 * the caller's seat back if that fails.
 */
#include "gamemodule/services/ChangeTypes.hpp"

#include "engine/core/Error.hpp"
#include "gamemodule/services/ChangeReader.hpp"
#include "gamemodule/services/ReelhavenService.hpp"
#include "infrastructure/game/Change.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

/// What becomes of a change that is part of the table's history when the player arrives.
enum class Initial { Handled, Dropped };

struct ChangeType {
    std::string_view name;

    /// Null for a type that is accepted without effect.
    void (ChangeReader::*read)();
    // Counts only where there is an operation; an entry that leaves it out is read from the
    // history as well as live.
    Initial initial = Initial::Handled;
};

using Decoder = ReelhavenService;

// The search takes the first match, so of two entries with one name the upper would win. A type to
// be ignored still needs an entry, with a null operation, or it throws as unknown.
constexpr ChangeType CHANGE_TYPES[]{
    {Decoder::GAME_STARTED, &ChangeReader::gameStarted},
    {Decoder::PLAYERS, &ChangeReader::players},
    {Decoder::SEAT_JOINED, &ChangeReader::seatJoined},
    {Decoder::SEAT_LEFT, &ChangeReader::seatLeft},
    {Decoder::SEAT_KICKED, &ChangeReader::seatKicked, Initial::Dropped},
    {Decoder::BET_PLACED, &ChangeReader::betPlaced},
    {Decoder::BET_FAILED, &ChangeReader::betFailed, Initial::Dropped},
    {Decoder::REELS_SPUN, &ChangeReader::reelsSpun, Initial::Dropped},
    {Decoder::WHEELS_COLLECTED, &ChangeReader::wheelsCollected, Initial::Dropped},
    {Decoder::BET_SETTLED, &ChangeReader::betSettled, Initial::Dropped},
    {"BetSettled", nullptr},
    {Decoder::BONUS_WHEEL_TYPE_SELECTED, &ChangeReader::bonusWheelTypeSelected},
    {Decoder::SCATTERED_WHEELS_ACHIEVED, &ChangeReader::scatteredWheelsAchieved},
    {Decoder::SCATTER_BONUS, &ChangeReader::scatteredBonus},
    {Decoder::WHEEL_OF_FORTUNE_SPUN, &ChangeReader::wheelOfFortuneSpun},
    {Decoder::WHEEL_UNLOCKED, &ChangeReader::wheelUnlocked},
    {Decoder::SEATED_AT_WHEEL, &ChangeReader::seatedAtWheel},
    {Decoder::SCATTERED_WIN, nullptr},
    {Decoder::BONUS_SYMBOLS_COLLECTED, &ChangeReader::bonusSymbolsCollected, Initial::Dropped},
    {Decoder::SELECT_LUCKY_POSITIONS, &ChangeReader::selectLuckyPositions},
    {Decoder::LUCKY_POSITION_SELECTED, &ChangeReader::luckyPositionSelected},
    {Decoder::GUMMY_FALL_BONUS_GAME_RESULTS, &ChangeReader::gummyFallBonusGameResults},
    {Decoder::BONUS_GAME_STARTED, &ChangeReader::bonusGameStarted},
    {Decoder::SELECT_LUCKY_POSITION, &ChangeReader::selectLuckyPosition},
    {Decoder::BONUS_ROUND_RESULTS, &ChangeReader::bonusRoundResults},
    {Decoder::BONUS_GAME_RESULTS, &ChangeReader::bonusGameResults},
};

}

void readChange(const Change& change, const engine::MessageBus& bus, engine::OptionalText ownPlayerId,
                std::optional<std::uint32_t>& ownSeat)
{
    // A change without a type is looked up as the text "null", which also gives the error
    // something to show.
    const std::string name = change.type.value_or("null");
    const ChangeType* type = std::ranges::find(CHANGE_TYPES, name, &ChangeType::name);
    // Comes before the history test, so an unknown type throws during the initial rendering too.
    if (type == std::end(CHANGE_TYPES)) {
        throw UnknownChangeType(" does not implement this change type: " + name);
    }
    if (type->read && !(change.isInitialRendering && type->initial == Initial::Dropped)) {
        // A change with several seats may name the player's own before it is found damaged.
        const std::optional<std::uint32_t> seatBefore = ownSeat;
        // The reader holds ownSeat by reference, so its operation writes straight into the
        // caller's variable.
        ChangeReader reader(change, bus, std::move(ownPlayerId), ownSeat);
        try {
            (reader.*type->read)();
        } catch (const engine::Error&) {
            // If the seat was 2 and the operation wrote 4 before it threw, the caller gets 2 back;
            // a seat that was empty becomes empty again.
            ownSeat = seatBefore;
            // Rethrows the caught object itself, so the caller still sees its derived type.
            throw;
        }
    }
}

}
