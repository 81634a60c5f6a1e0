/*
 * A task on the game loop notes the wall time at each second of play, while a separate thread
 * waits for a beat that comes too late. The two share the last beat under the mutex. On a late
 * beat the thread prints how far play had got and signals the main thread, whose handler prints
 * the stack and ends the process.
 */
#include "tests/scenarios/monkey/Watchdog.hpp"

#include "engine/core/Loop.hpp"

#include <fmt/core.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
#include <execinfo.h>
#endif

namespace monkey {
namespace {

/// What the main thread is doing when the watchdog calls on it, which is where the game hangs.
void printStackAndEnd(int)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_print_stack_trace();
#else
    constexpr int DEPTH = 64;
    void* frames[DEPTH];
    backtrace_symbols_fd(frames, backtrace(frames, DEPTH), STDERR_FILENO);
#endif
    std::_Exit(EXIT_FAILURE);
}

/// Time for the stack to be printed, after which the watchdog ends the process itself.
constexpr std::chrono::seconds LAST_WORDS{30};

}

Watchdog::Watchdog(WallTime limit, std::string replay)
    : _limit(std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit))
    , _replay(std::move(replay))
    , _lastBeat(std::chrono::steady_clock::now())
    , _lastBeatAt(engine::now().count())
{
    // Must be in place before the thread starts, since SIGUSR1 by default ends a process with no
    // stack printed.
    std::signal(SIGUSR1, printStackAndEnd);
    engine::every(_lifetime, 1s, [this] { beat(); });
    // `pthread_self()` is evaluated here, not in the new thread, so the object has to be built on
    // the thread whose stack is wanted.
    _thread = std::thread([this, main = pthread_self()] {
        if (watch()) {
            pthread_kill(main, SIGUSR1);
            std::this_thread::sleep_for(LAST_WORDS);
            std::_Exit(EXIT_FAILURE);
        }
    });
}

Watchdog::~Watchdog()
{
    _lifetime.end();
    {
        // Set under the lock, so that the watching thread cannot miss it between testing its
        // condition and falling asleep.
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void Watchdog::beat()
{
    const auto wallNow = std::chrono::steady_clock::now();
    const std::scoped_lock lock(_mutex);
    if (const WallTime taken = wallNow - _lastBeat; taken > _slowest) {
        _slowest = taken;
        _slowestAt = engine::now();
    }
    _lastBeat = wallNow;
    _lastBeatAt = engine::now().count();
}

bool Watchdog::watch()
{
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        const auto deadline = _lastBeat + _limit;
        // A beat wakes nobody. With a limit of 10 s and a last beat at 100 s the wait runs to 110
        // s. A beat at 101 s has by then moved the deadline to 111 s, so the loop goes round
        // again.
        if (!_changed.wait_until(lock, deadline, [&] { return _stopping || _lastBeat + _limit > deadline; })) {
            fmt::print("{}\nThe second of play after {:.0f} s has taken more than {:.0f} s of wall time, and goes on. "
                       "The main thread is here:\n",
                       _replay, _lastBeatAt, WallTime(_limit).count());
            std::fflush(stdout);
            return true;
        }
    }
    return false;
}

}
