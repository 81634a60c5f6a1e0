#include "infrastructure/util/PacedFetch.hpp"

#include "engine/core/Loop.hpp"

#include <utility>

namespace reelhaven {

namespace {

constexpr engine::Seconds GIVE_UP{30};

}

PacedFetch::PacedFetch(engine::Lifetime& owner, Fetch fetch, engine::Seconds pause)
    : _running(owner)
    , _pause(pause)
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

void PacedFetch::reset()
{
    _running.cancelAll();
    _busy = false;
    _wanted = false;
}

void PacedFetch::start()
{
    _busy = true;
    const unsigned fetch = ++_fetches;
    _fetch().always(_running, [this, fetch] { settled(fetch); });
    engine::after(_running, GIVE_UP, [this, fetch] { settled(fetch); });
}

void PacedFetch::settled(unsigned fetch)
{
    if (fetch != _fetches) {
        return;
    }
    ++_fetches;
    engine::after(_running, _pause, [this] {
        _busy = false;
        if (std::exchange(_wanted, false)) {
            start();
        }
    });
}

}
