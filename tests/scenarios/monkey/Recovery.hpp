#pragma once

#include "tests/support/scenario/Scenario.hpp"

namespace monkey {

/// Once the trouble has stopped, the player must get to spin again by touch alone and then see the server's balance,
/// unless the game has ended by its own rules. Otherwise the test fails, with a picture of the screen by this name.
void expectRecovery(testing_support::Game& game, sandbox::Server& server, engine::Random& random,
                    const std::string& pictureName);

/// The same in two steps, for a caller that has something to end between the recovery and the picture: whether the
/// player got to spin again, after which the balance has been compared already; and the failure, with the picture.
bool recovers(testing_support::Game& game, sandbox::Server& server, engine::Random& random);
void failRecovery(testing_support::Game& game, const std::string& pictureName);

}
