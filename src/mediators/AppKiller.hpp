/*
 * Holds the idle limit and the single timer handle behind it; setUp starts the countdown, so the
 * limit also applies to a session without a single restart message.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"

namespace engine {
class LifeCycle;
}

namespace reelhaven {

/// Exits the application when nobody has spun for a long time.
class AppKiller final : public engine::Service {
public:
    static constexpr engine::Milliseconds MAX_IDLE_TIME = 20min;

    explicit AppKiller(engine::LifeCycle& lifeCycle)
        : _lifeCycle(lifeCycle)
    {
    }

    static void wire(engine::Wiring<AppKiller>& wiring);

private:
    void setUp() override { startTimer(); }
    void onPlayerRetentionMessage() { startTimer(); }
    void killApp() { massacreKill(0); }
    void startTimer();
    // The number only goes into the log: 1 from the timer, 0 from KillAppMessage.
    void massacreKill(int timerTicks);

    engine::LifeCycle& _lifeCycle;
    engine::Handle _killTimer;
};

}
