#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Numbers.hpp"

namespace reelhaven {

/// What the status parser and the command sender share. Nothing resets it, so it carries over from table to table.
struct RpcServiceStatus final : engine::Service {
    /// The increment of the last document that was parsed.
    std::int32_t changeIncrement = 0;

    /// What `changeIncrement` was when the last command was posted.
    std::int32_t lastChangeIncrement = 0;

    /// The player's balance in the last document that gave one.
    double balance = engine::NOT_A_NUMBER;
};

}
