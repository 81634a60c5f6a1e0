#pragma once

#include "tests/support/scenario/Game.hpp"

// What a sensible player does to get to play, by touch alone.
namespace monkey {

/// Dismisses the open popup, frees the spin button, or starts a machine. Does nothing where there is only waiting.
void stepTowardsATable(testing_support::Game& game, engine::Random& random);

/// The name of the machine's icon in the lobby.
std::string_view machineIcon(testing_support::Machine machine);

/// Goes through the menu to the lobby.
void leaveTheTable(testing_support::Game& game);

/// Whether the game has closed its doors with a popup that is meant to stay.
bool showsFinalPopup(const testing_support::Game& game);

/// Whether the game asks for an update that it cannot be played without. Unlike a game shown closed, which opens again
/// by itself once the server lets the player in, nothing leads on from there.
bool showsForcedUpdate();

}
