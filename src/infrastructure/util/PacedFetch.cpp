/*
 * Runs one fetch at a time in a cycle: start waits out the hold, begin calls the fetch, settled
 * takes its outcome, and pause either starts the next cycle or goes idle. _busy stays true through
 * the whole cycle, the pause included, and _wanted notes what was asked meanwhile. The callbacks
 * and timers are tied to _running, so reset can cancel them together.
 */
#include "infrastructure/util/PacedFetch.hpp"

#include "engine/core/Loop.hpp"
#include "infrastructure/util/DoubledPause.hpp"

#include <algorithm>
#include <utility>

namespace reelhaven {

namespace {

constexpr engine::Seconds GIVE_UP{30};

}

PacedFetch::PacedFetch(engine::Lifetime& owner, Fetch fetch, engine::Seconds pause, Growth growth)
    : _running(owner)
    , _pause(pause)
    , _growth(growth)
    , _fetch(std::move(fetch))
{
}

void PacedFetch::request()
{
    if (_busy) {
        _wanted = true;
        return;
    }
    start();
}

void PacedFetch::refused()
{
    // While busy, this only asks for one more fetch, and the failure is not counted.
    _wanted = true;
    if (!_busy) {
        _busy = true;
        ++_failures;
        pause();
    }
}

void PacedFetch::reset()
{
    _running.cancelAll();
    _busy = false;
    _wanted = false;
    _failures = 0;
    _askedInARow = 0;
}

void PacedFetch::holdWith(Hold hold)
{
    _hold = std::move(hold);
}

void PacedFetch::start()
{
    _busy = true;
    waitForHolds(engine::now());
}

void PacedFetch::waitForHolds(engine::Seconds since)
{
    // The first moment is handed on through every repeat, so a hold that keeps moving ahead is
    // overruled 300 seconds after it. Without a hold the fetch begins at once.
    const engine::Seconds until = _hold ? std::min(_hold(), since + LONGEST_HOLD) : since;
    if (const engine::Seconds now = engine::now(); now < until) {
        engine::after(_running, until - now, [this, since] { waitForHolds(since); });
        return;
    }
    begin();
}

void PacedFetch::begin()
{
    // What was asked while the fetch waited for holds, the fetch now brings.
    _wanted = false;
    const unsigned fetch = ++_fetches;
    const engine::AnyPromise fetched = _fetch();
    fetched.always(_running, [this, fetch, fetched] { settled(fetch, fetched.status()); });
    // A fetch that is given up says nothing of whether the next will fail.
    engine::after(_running, GIVE_UP, [this, fetch] { settled(fetch, engine::PromiseStatus::Pending); });
}

void PacedFetch::settled(unsigned fetch, engine::PromiseStatus outcome)
{
    if (fetch != _fetches) {
        return;
    }
    // Makes this fetch's number stale: fetch 1 leaves _fetches at 2, so its late answer or give-up
    // timer returns above.
    ++_fetches;
    if (outcome == engine::PromiseStatus::Resolved) {
        _failures = 0;
    } else if (outcome == engine::PromiseStatus::Rejected) {
        ++_failures;
    }
    pause();
}

void PacedFetch::pause()
{
    // With a pause of 5 seconds, three failures alone give 5 * 8 = 40 seconds, and six give 320,
    // cut to 300.
    const unsigned doublings = _failures + (_growth == Growth::WhileAsked ? _askedInARow : 0);
    const engine::Seconds pause = doubledPause(_pause, doublings, LONGEST_PAUSE);
    engine::after(_running, pause, [this] {
        _busy = false;
        if (std::exchange(_wanted, false)) {
            ++_askedInARow;
            start();
        } else {
            _askedInARow = 0;
        }
    });
}

}
