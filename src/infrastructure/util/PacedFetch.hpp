#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/core/Promise.hpp"

#include <functional>

namespace reelhaven {

/// Fetches afresh what a store keeps up to date from pushes, when some of them may have been lost. Damage tends to
/// lose many updates in a row, and each would ask again, so there is never more than one fetch on the way, and the
/// next waits a pause after it. Asking meanwhile is not forgotten: one more fetch follows the pause. A fetch that has
/// not settled in half a minute is taken as over, since some answers are never settled when they hold nothing.
///
/// A server may refuse the fetch again and again, as when what it keeps holds something that the game cannot read, so
/// the pause after a fetch that failed doubles with each such fetch in a row, up to some minutes, and
/// comes back down with the first that succeeds.
///
/// Where the asking itself tells of damage, as a lost update does, asking again while the fetch pauses says that the
/// damage goes on: with `Growth::WhileAsked` the pause doubles as well after each fetch that such asking called for,
/// and comes back down after a pause in which nobody asked.
class PacedFetch {
public:
    using Fetch = std::function<engine::AnyPromise()>;

    enum class Growth { OnFailure, WhileAsked };

    /// Long enough for a burst of damage to end in one fetch, short beside the time the player looks at it.
    static constexpr engine::Seconds PAUSE{5};

    /// A fetch that keeps failing costs a few requests in this time.
    static constexpr engine::Seconds LONGEST_PAUSE{300};

    /// What holds keep back is stale meanwhile, so a fetch waits for them no longer than for the longest pause.
    static constexpr engine::Seconds LONGEST_HOLD = LONGEST_PAUSE;

    PacedFetch(engine::Lifetime& owner, Fetch fetch, engine::Seconds pause = PAUSE, Growth growth = Growth::OnFailure);

    void request();

    /// An answer that was asked for elsewhere was refused, and this fetch gets it again: it follows the pause that the
    /// failures in a row have earned, counting this one, rather than at once.
    void refused();

    /// Forgets the fetch on the way and what was asked, as when the player whose state it was has gone.
    void reset();

    /// Until when a fetch that would start now is to wait: a moment already past lets it start.
    using Hold = std::function<engine::Seconds()>;

    /// Keeps fetches clear of other bursts of requests: one that would start before the moment that the hold gives
    /// waits for it, and asks the hold again then, up to LONGEST_HOLD in all, so that a hold that goes on cannot keep
    /// it back for ever.
    void holdWith(Hold hold);

private:
    void start();
    void waitForHolds(engine::Seconds since);
    void begin();
    void settled(unsigned fetch, engine::PromiseStatus outcome);
    void pause();

    engine::ChildLifetime _running;
    engine::Seconds _pause;
    Growth _growth;
    Fetch _fetch;
    /// Counts the fetches, so that whichever of its end and its give-up comes second finds it over.
    unsigned _fetches = 0;
    /// The fetches in a row that failed.
    unsigned _failures = 0;
    /// The fetches in a row that were asked for while the one before paused.
    unsigned _askedInARow = 0;
    bool _busy = false;
    bool _wanted = false;
    Hold _hold;
};

}
