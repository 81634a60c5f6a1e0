#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Lifetime.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace monkey {

/// Ends the process, with the stack of the main thread, once one second of play has taken longer than a limit of wall
/// time: a game that freezes would otherwise hold a run for many minutes, and say nothing of where it hangs.
///
/// This is the one place where a test reads a wall clock, on a steady clock of its own beside the game's manual one.
/// The game never learns of it.
class Watchdog final {
public:
    using WallTime = std::chrono::duration<double>;

    /// Counts a second of play at each second on the loop's clock, from now on.
    Watchdog(WallTime limit, std::string replay);

    /// Stops watching.
    ~Watchdog();

    /// The longest wall time that a second of play has taken so far, and when on the loop's clock it ended.
    WallTime slowest() const { return _slowest; }
    engine::Seconds slowestAt() const { return _slowestAt; }

private:
    void beat();
    /// True once a second of play takes too long, false once the watch is over.
    bool watch();

    const std::chrono::steady_clock::duration _limit;
    const std::string _replay;
    engine::Lifetime _lifetime;
    WallTime _slowest{};
    engine::Seconds _slowestAt{};

    std::mutex _mutex;
    std::condition_variable _changed;
    std::chrono::steady_clock::time_point _lastBeat;
    double _lastBeatAt = 0;
    bool _stopping = false;
    std::thread _thread;
};

}
