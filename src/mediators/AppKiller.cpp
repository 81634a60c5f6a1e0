/*
 * Runs one idle timer that each KillTimerMessage starts afresh; when it runs out, or a
 * KillAppMessage arrives, the application exits.
 */
#include "mediators/AppKiller.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "engine/runtime/LifeCycle.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("AppKiller");

}

void AppKiller::wire(engine::Wiring<AppKiller>& wiring)
{
    wiring.on<KillTimerMessage>(&AppKiller::onPlayerRetentionMessage);
    wiring.on<KillAppMessage>(&AppKiller::killApp);
}

void AppKiller::startTimer()
{
    // The old timer must not fire after a restart: one at minute 15 moves the exit to minute 35.
    _killTimer.cancel();
    _killTimer = engine::after(lifetime(), MAX_IDLE_TIME, [this] { massacreKill(1); });
}

void AppKiller::massacreKill(int timerTicks)
{
    LOG.info("massacreKill invoked. Game idle for too long. Time=" + std::to_string(timerTicks));
    _lifeCycle.exit();
}

}
