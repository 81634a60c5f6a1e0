/*
 * Plays tweens and calls by their start times on one clock, stepped in the loop's tween phase.
 * `insert` wraps a tween in a TweenRun, sorts it in and lengthens the duration; each step advances
 * the time, shows the entries that are due and drops those that have ended. `resume` connects to
 * the loop when there is work, and a step disconnects when none is left, so a later insertion sets
 * it going again. The connection shares ownership of the state, which keeps it playing without any
 * Timeline object.
 */
#include "engine/tween/Timeline.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/TweenRun.hpp"

#include <algorithm>

namespace engine {

/// A call is a tween of no length, so the timeline is its own target for those.
class Timeline::State final : public Owner, public std::enable_shared_from_this<State> {
public:
    explicit State(Lifetime& owner)
        : _contents(owner)
    {
    }

    void insert(Seconds at, const Tween& tween)
    {
        at = at > Seconds::zero() ? at : Seconds::zero();
        // Goes behind entries with the same start, so those play in the order in which they were
        // inserted.
        const auto later = std::ranges::upper_bound(_entries, at, {}, &Entry::start);
        _entries.insert(later, {at, std::make_shared<TweenRun>(_contents, tween)});
        lengthenTo(at + tween.totalDuration());
    }

    // An end before the present one changes nothing, so a tween inserted among others does not cut
    // the timeline short.
    void lengthenTo(Seconds end)
    {
        duration = std::max(duration, end);
        resume();
    }

    bool playing() const { return _stepping.active(); }

    void setStopped(bool stopped)
    {
        _stopped = stopped;
        stopped ? _stepping.cancel() : resume();
    }

    void clear()
    {
        // The runs and the loop connection are both registered with `_contents`, so this ends them
        // together.
        _contents.cancelAll();
        _entries.clear();
        time = duration = {};
        repeats = 0;
        _stopped = false;
        ++_generation;
    }

    Seconds time{};
    Seconds duration{};
    int repeats = 0;

private:
    struct Entry {
        Seconds start;
        std::shared_ptr<TweenRun> run;
    };

    // A pause has no entry, so time that has still to pass counts as work too.
    bool hasWork() const { return !_entries.empty() || time < duration; }

    void resume()
    {
        if (!_stopped && !playing() && hasWork()) {
            // Measures from now on, so that time spent stopped or idle is not added by the first
            // step.
            _lastStep = now();
            _stepping =
                Loop::current().tweenPhase.connect(_contents, [self = shared_from_this()](Seconds) { self->step(); });
        }
    }

    void step()
    {
        const int generation = _generation;
        time += now() - std::exchange(_lastStep, now());
        showEntries();
        // If an action has cleared the timeline, the time and duration may already belong to new
        // contents, which this step must not wind back or repeat.
        if (generation != _generation || time + TweenRun::TOLERANCE < duration) {
            return;
        }
        if (repeats != 0 && duration > Seconds::zero()) {
            // Counted down before the entries are shown again, so that the last round finds 0 and
            // lets go of its finished runs. A negative count stays as it is and repeats forever.
            repeats -= repeats > 0 ? 1 : 0;
            // Carries the surplus into the next round: at time 2.03 with duration 2, it goes on
            // from 0.03. The clamp covers a time just short of the end and a step longer than a
            // whole round.
            time = std::clamp(time - duration, Seconds::zero(), duration);
            std::ranges::for_each(_entries, &TweenRun::rewind, &Entry::run);
            showEntries();
        } else {
            time = duration;
            if (!hasWork()) {
                _stepping.cancel();
            }
        }
    }

    void showEntries()
    {
        // An action may add to the timeline, stop it or clear it.
        for (const Entry& entry : std::vector(_entries)) {
            // Entries are sorted by start, so the first that is not due ends the pass. After a
            // stop, the remaining ones wait for `play`.
            if (_stopped || entry.start > time + TweenRun::TOLERANCE) {
                break;
            }
            // While repetitions are left, a finished run is kept, because `rewind` will use it
            // again.
            if (entry.run->showAt(time - entry.start) && repeats == 0) {
                entry.run->cancel();
            }
        }
        // Also removes runs that were cancelled from elsewhere, such as by `killTweensOf`.
        std::erase_if(_entries, [](const Entry& entry) { return !entry.run->active(); });
    }

    ChildLifetime _contents;
    std::vector<Entry> _entries;
    Handle _stepping;
    Seconds _lastStep{};
    int _generation = 0;
    bool _stopped = false;
};

Timeline::Timeline(Lifetime& owner)
    : _state(std::make_shared<State>(owner))
{
}

Timeline& Timeline::insert(Seconds at, const Tween& tween)
{
    _state->insert(at, tween);
    return *this;
}

Timeline& Timeline::insert(Seconds at, std::function<void()> action)
{
    return insert(at, Tween(*_state, {}).onComplete(std::move(action)));
}

Timeline& Timeline::append(const Tween& tween, Seconds offset)
{
    // A negative offset overlaps what is there: with duration 2, an offset of -0.5 starts the
    // tween at 1.5.
    return insert(duration() + offset, tween);
}

Timeline& Timeline::append(std::function<void()> action, Seconds offset)
{
    return insert(duration() + offset, std::move(action));
}

Timeline& Timeline::wait(Seconds time)
{
    _state->lengthenTo(duration() + time);
    return *this;
}

Timeline& Timeline::repeat(int count)
{
    _state->repeats = count;
    return *this;
}

Seconds Timeline::duration() const
{
    return _state->duration;
}

Seconds Timeline::time() const
{
    return _state->time;
}

bool Timeline::playing() const
{
    return _state->playing();
}

void Timeline::stop()
{
    _state->setStopped(true);
}

void Timeline::play()
{
    _state->setStopped(false);
}

void Timeline::clear()
{
    _state->clear();
}

}
