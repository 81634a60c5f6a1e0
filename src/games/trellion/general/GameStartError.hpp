#pragma once

#include "infrastructure/OrvaneError.hpp"

namespace reelhaven {

/// Why the player could not be seated. Its codes are its own, and none of OrvaneErrorCodes.
class GameStartError final : public OrvaneError {
public:
    static constexpr int CANNOT_JOIN_DURING_BONUS_GAME = 1;
    static constexpr int SEND_INITIAL_STATUS_REQUEST_FAILED = 2;
    static constexpr int JOIN_FAILED = 3;
    static constexpr int LEAVE_SEAT_FAILED = 4;

    explicit GameStartError(int code, engine::ErrorPtr cause = nullptr)
        : OrvaneError(code, "unable to start game", std::move(cause))
    {
    }

    std::string typeName() const override { return "GameStartError"; }
};

/// The table has begun a new game.
struct GameStartedMessage {
    double mySeatNumber = 0;
    bool iWonLastRound = false;
};

}
