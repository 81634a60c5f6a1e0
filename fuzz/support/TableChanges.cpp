/*
 * Runs one change through the table's decoders on a message bus of its own and checks that a
 * refusal left no trace. The counting handlers are connected before the decoders run, so the count
 * tells whether anything had gone out by the time the change was refused.
 */
#include "fuzz/support/TableChanges.hpp"

#include "engine/container/Message.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "gamemodule/commands/BonusGameCommands.hpp"
#include "gamemodule/commands/CommandTexts.hpp"
#include "gamemodule/services/ChangeTypes.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/commands/WheelCommands.hpp"

namespace fuzzing {
namespace {

/// Counts every message that a change may give. The messages of the server share one key, and the commands each have
/// their own.
template <typename... Commands>
void countAll(engine::MessageBus& bus, engine::Lifetime& owner, int& count)
{
    bus.on<engine::Message>(owner, [&count] { ++count; });
    (bus.on<Commands>(owner,
                      [&count](const Commands& command) {
                          // Counted before the text is made, so a command whose toString throws
                          // has still been counted.
                          ++count;
                          static_cast<void>(reelhaven::toString(command));
                      }),
     ...);
}

}

std::optional<std::uint32_t> readChange(const reelhaven::Change& change, std::optional<std::uint32_t> ownSeat)
{
    using namespace reelhaven;
    engine::MessageBus bus;
    engine::Lifetime owner;
    int dispatched = 0;
    // A command type missing from this list would go out uncounted, so a new one that a change can
    // give belongs here.
    countAll<GameStartedCommand, PlayersCommand, SeatJoinedCommand, SeatLeftCommand, SeatKickedCommand,
             BetPlacedCommand, BetFailedCommand, ReelsSpunCommand, WheelsCollectedCommand, BetSettledCommand,
             WheelUnlockedCommand, BonusWheelTypeSelectedCommand, ScatteredWheelsAchievedCommand, SeatedAtWheelCommand,
             WheelOfFortuneSpunCommand, BonusSymbolsCollectedCommand, LuckyPositionSelectedCommand,
             SelectLuckyPositionsCommand, GFBonusGameResults, BonusGameStartedCommand, SelectLuckyPositionCommand,
             BonusRoundResultsCommand, BonusGameResultsCommand, ScatterBonusMessage>(bus, owner, dispatched);

    // Copied first, because the decoders are handed ownSeat itself. No seat and seat 0 compare as
    // different.
    const std::optional<std::uint32_t> before = ownSeat;
    if (!accepts([&] { reelhaven::readChange(change, bus, "p1", ownSeat); })) {
        if (dispatched > 0) {
            fail("a change that was refused had dispatched messages");
        }
        if (ownSeat != before) {
            fail("a change that was refused had moved the player's own seat");
        }
    }
    return ownSeat;
}

}
