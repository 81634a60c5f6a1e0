/*
 * A refusal either swaps the callback of the timer already running or starts a new timer, and a
 * timer that fires empties both fields before it runs the callback.
 */
#include "infrastructure/social/AskAgain.hpp"

#include "engine/core/Loop.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/util/DoubledPause.hpp"

namespace reelhaven {

void AskAgain::refused(std::function<void()> ask)
{
    _ask = std::move(ask);
    if (pending() || Services::sessionService().sessionLost()) {
        return;
    }
    const engine::Seconds pause = nextPause();
    // Counted after the pause is worked out, so by default the first refusal waits 30 seconds and
    // the second 60.
    ++_refusals;
    _pending = engine::after(_owner, pause, [this] {
        // The ask may refuse at once, and schedule the next one.
        const std::function<void()> due = std::exchange(_ask, nullptr);
        _pending = {};
        due();
    });
}

void AskAgain::reset()
{
    _pending.cancel();
    _ask = nullptr;
    _refusals = 0;
}

engine::Seconds AskAgain::nextPause() const
{
    return doubledPause(_firstPause, _refusals, _longestPause);
}

}
