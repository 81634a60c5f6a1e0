#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Lifetime.hpp"

#include <functional>

namespace reelhaven {

/// Asks the server again for something whose answer was refused, as one with damage in it is, so that what the player
/// sees follows the server without waiting for the next screen or push. A server may repeat the answer that was
/// refused, though, and then asking would have no end: so there is never more than one ask pending, and the pause
/// before it doubles with each refusal in a row, up to some minutes. A good answer brings it back to the first pause.
/// The mediators and the buddy stores each hold one for every thing that they ask again for.
class AskAgain {
public:
    /// Short beside the time that the player looks at what was asked for.
    static constexpr engine::Seconds FIRST_PAUSE{30};

    /// A refusal that keeps coming back costs a few requests in this time, which is less than the game's own.
    static constexpr engine::Seconds LONGEST_PAUSE{300};

    /// The pause doubles from the first up to the longest, and a first pause longer than the longest never grows.
    explicit AskAgain(engine::Lifetime& owner, engine::Seconds firstPause = FIRST_PAUSE,
                      engine::Seconds longestPause = LONGEST_PAUSE)
        : _owner(owner)
        , _firstPause(firstPause)
        , _longestPause(longestPause)
    {
    }
    AskAgain(const AskAgain&) = delete;
    AskAgain& operator=(const AskAgain&) = delete;
    ~AskAgain() { _pending.cancel(); }

    /// The answer was refused: `ask` is called after the pause that the refusals in a row have earned, while the owner
    /// lives. If an ask is pending already, this refusal belongs to the same burst, and the newer `ask` takes the place
    /// of the pending one at its time. A lost session is not asked again here: the log-in that mends it builds the
    /// views afresh.
    void refused(std::function<void()> ask);

    /// A good answer came, so the next refusal is asked again after the first pause.
    void answered() { _refusals = 0; }

    bool pending() const { return _pending.active(); }

    /// Calls off the pending ask and forgets the refusals, as when the player whose state it was has gone.
    void reset();

    /// The pause before the next ask that a refusal now would schedule.
    engine::Seconds nextPause() const;

private:
    engine::Lifetime& _owner;
    engine::Seconds _firstPause;
    engine::Seconds _longestPause;
    unsigned _refusals = 0;
    std::function<void()> _ask;
    engine::Handle _pending;
};

}
