/*
 * Fixes the set of table, player and application messages that a machine's screen has to handle.
 * The handlers are pure virtual and return nothing, so a concrete screen must define them all and
 * deals with any failure itself.
 */
#pragma once

#include "games/slots/commands/TableCommands.hpp"

namespace reelhaven {

// These two are taken by reference alone, so a declaration is enough here.
struct ApplicationStatusMessage;
struct ConnectionLostMessage;

/// The messages that every machine's screen answers.
class ISlotsGameView {
public:
    // Virtual, so that deleting a screen through this interface runs its own destructor.
    virtual ~ISlotsGameView() = default;

    virtual void handleSeatJoinedCommand(const SeatJoinedCommand& command) = 0;
    virtual void handleReelsSpunCommand(const ReelsSpunCommand& command) = 0;
    virtual void handleBetPlacedCommand(const BetPlacedCommand& command) = 0;
    virtual void handleBetSettledCommand(const BetSettledCommand& command) = 0;
    virtual void handleWheelsCollectedCommand(const WheelsCollectedCommand& command) = 0;
    virtual void handlePlayersCommand(const PlayersCommand& command) = 0;
    virtual void handleSeatLeftCommand(const SeatLeftCommand& command) = 0;
    virtual void onScatterBonusMessage(const ScatterBonusMessage& message) = 0;
    virtual void onPlayerLevelUpMessage(const PlayerLevelUpMessage& message) = 0;
    virtual void onTablePropertiesMessage(const TablePropertiesReceivedMessage& message) = 0;
    virtual void onAppDeactivatedMessage(const ApplicationStatusMessage& message) = 0;
    virtual void onConnectionLostMessage(const ConnectionLostMessage& message) = 0;
};

}
