#pragma once

#include "engine/core/Promise.hpp"
#include "infrastructure/logging/OrvaneErrorFormatter.hpp"
#include "tests/support/scenario/Game.hpp"

namespace testing_support {

/// Runs the game until the promise has settled. Gives "resolved", or "rejected" followed by the codes of the error's
/// chain.
inline std::string outcomeOf(Game& game, const engine::AnyPromise& promise)
{
    game.advanceUntil([&] { return !promise.pending(); });
    engine::Lifetime owner;
    std::string outcome = "aborted";
    promise.on(engine::PromiseStatus::Resolved, owner, [&] { outcome = "resolved"; });
    promise.onFailure(owner, [&](const engine::ErrorPtr& error) {
        outcome = "rejected " + reelhaven::OrvaneErrorFormatter::listErrorCodes(*error);
    });
    return outcome;
}

/// The same for a promise that has to resolve. Throws if it does not.
template <typename T>
T resultOf(Game& game, const engine::Promise<T>& promise)
{
    if (const std::string outcome = outcomeOf(game, promise); outcome != "resolved") {
        throw engine::Error("The promise was " + outcome);
    }
    engine::Lifetime owner;
    std::optional<T> result;
    promise.then(owner, [&](const T& value) { result = value; });
    return result.value();
}

}
