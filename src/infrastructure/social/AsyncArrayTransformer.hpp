#pragma once

#include "engine/core/Promise.hpp"
#include "engine/core/Text.hpp"
#include "infrastructure/gifting/GiftableBuddy.hpp"

namespace reelhaven {

/// A player in a list that can be filtered and paged.
struct ListedPlayer {
    std::string playerId;
    engine::OptionalText displayName;
};

/// Completes the rows of one page with what only the server knows.
class AsyncArrayTransformer {
public:
    using Rows = std::vector<GiftableBuddy>;

    virtual ~AsyncArrayTransformer() = default;

    /// Gives one row for each player, in the same order.
    virtual engine::Promise<Rows> transform(const std::vector<ListedPlayer>& players) = 0;
};

}
