/*
 * Moves one tween through waiting, running and done, and keeps a registry of active runs by
 * target. The loop or a timeline calls `showAt` with the time; the first call past the delay goes
 * through `begin`, which takes properties over from other runs and reads start values, and each
 * call from then on applies the eased values and calls the actions. Setters and actions may cancel
 * the run at any point, so activity is checked again between steps. `release` strikes the run from
 * the registry and ends what hangs on `whileActive`.
 */
#include "engine/tween/TweenRun.hpp"

#include "engine/core/Error.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

/// The active runs by target. Each takes itself out when it ends, so nothing here outlives an application.
std::multimap<const Owner*, TweenRun*>& activeRuns()
{
    static std::multimap<const Owner*, TweenRun*> runs;
    return runs;
}

/// Drops a channel whose property throws, so that the failure is met once and the tween still reaches its end action.
template <typename Channel, typename Use>
void useChannels(std::vector<Channel>& channels, const Registration& run, Use use)
{
    // A setter may kill this tween or start one that takes channels from it.
    for (std::size_t i = 0; i < channels.size() && run.active();) {
        // Copied, because the channel may no longer be there when the handler compares against it.
        const Property property = channels[i].property;
        try {
            use(channels[i]);
            ++i;
        } catch (...) {
            reportCurrentError("a tween");
            // Searches by property instead of erasing at `i`, since the setter may have changed
            // the list before it threw. The index stays put, as the next channel moves into its
            // place.
            std::erase_if(channels, [&](const Channel& channel) { return channel.property == property; });
        }
    }
}

}

TweenRun::TargetWatch::TargetWatch(Lifetime& target, TweenRun& run)
    : Registration(target)
    , _run(run)
{
}

TweenRun::TweenRun(Lifetime& owner, Tween tween)
    : Registration(owner)
    , _tween(std::move(tween))
    , _targetWatch(_tween._target->lifetime(), *this)
{
    // If the owner or the target has already ended, the run is never listed and is over from the
    // outset.
    if (active() && _targetWatch.active()) {
        activeRuns().emplace(_tween._target, this);
    } else {
        cancel();
        _whileActive.end();
    }
}

TweenRun::~TweenRun()
{
    forget();
}

// Returns a snapshot that shares ownership, so callers can cancel runs, which erases them from the
// registry, while they go through it. The runs must therefore be owned by shared pointers.
std::vector<std::shared_ptr<TweenRun>> TweenRun::runsOn(const Owner& target)
{
    std::vector<std::shared_ptr<TweenRun>> runs;
    for (auto [entry, end] = activeRuns().equal_range(&target); entry != end; ++entry) {
        runs.push_back(entry->second->shared_from_this());
    }
    return runs;
}

bool TweenRun::showAt(Seconds time)
{
    // A timeline goes on showing a finished run while it has repetitions left; its end action must
    // not be called again.
    if (!active() || _phase == Phase::Done) {
        return true;
    }
    if (time + TOLERANCE < _tween._delay) {
        return false;
    }
    if (_phase == Phase::Waiting) {
        begin();
    }

    const bool over = time + TOLERANCE >= _tween.totalDuration();
    // With delay 1, duration 2 and one repetition, time 4 gives 1.5 plays, so the curve gets 0.5.
    // A tween without duration is over as soon as its delay is, so it never gets to the division.
    const double plays = over ? 1 : std::max(0.0, (time - _tween._delay) / _tween._duration);
    // The end skips the curve, so the final values are exact even if the curve does not give 1
    // there.
    apply(over ? 1 : _tween._ease(plays - std::floor(plays)));
    call(_tween._onUpdate);
    if (over) {
        // Set before the end action, so that `isTweening` no longer counts this run inside it.
        _phase = Phase::Done;
        call(_tween._onComplete);
    }
    return over || !active();
}

void TweenRun::release()
{
    // Ending the lifetime can drop the last connection that owns this run, so it is held until the
    // function returns. `lock` gives null instead of throwing while no shared pointer owns it, as
    // in the constructor.
    const auto self = weak_from_this().lock();
    forget();
    _whileActive.end();
}

void TweenRun::forget()
{
    // The target serves only as a key here and is not dereferenced, so this works in the
    // destructor even when the target is gone. A second call finds nothing.
    auto [entry, end] = activeRuns().equal_range(_tween._target);
    entry = std::find_if(entry, end, [this](const auto& candidate) { return candidate.second == this; });
    if (entry != end) {
        activeRuns().erase(entry);
    }
}

void TweenRun::begin()
{
    // This run is still waiting, so the check for running ones keeps it from surrendering its
    // channels to itself.
    for (const auto& other : runsOn(*_tween._target)) {
        if (other->running()) {
            other->surrender(_tween._channels);
        }
    }
    _phase = Phase::Running;
    useChannels(_tween._channels, *this, [this](Tween::Channel& channel) {
        // After `rewind` the start is already known, so it is not read again and a relative change
        // is added only once: by 10 from 5 ends at 15 in each repetition.
        if (!channel.start) {
            channel.start = channel.property.get(*_tween._target);
            channel.end += channel.relative ? *channel.start : 0;
        }
    });
    call(_tween._onStart);
}

void TweenRun::surrender(const std::vector<Tween::Channel>& taken)
{
    const auto isTaken = [&](const Tween::Channel& own) {
        return std::ranges::find(taken, own.property, &Tween::Channel::property) != taken.end();
    };
    // A tween that had no channels to begin with, such as a timeline's call, is not cancelled.
    if (std::erase_if(_tween._channels, isTaken) > 0 && _tween._channels.empty()) {
        cancel();
    }
}

void TweenRun::apply(double ratio)
{
    useChannels(_tween._channels, *this,
                [&](const Tween::Channel& channel) { channel.property.set(*_tween._target, channel.valueAt(ratio)); });
}

void TweenRun::call(const std::function<void()>& action)
{
    if (action && active()) {
        guarded("a tween", action);
    }
}

}
