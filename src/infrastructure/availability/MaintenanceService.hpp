#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

class OrvaneMessageDispatcher;
struct CountdownMessage;

/// Knows whether the server is available and when a maintenance starts, and warns of it in time.
class MaintenanceService final : public engine::Service {
public:
    static constexpr const char* AVAILABLE = "AVAILABLE";
    static constexpr const char* MAINTENANCE_SCHEDULED = "MAINTENANCE_SCHEDULED";
    static constexpr const char* DISABLED = "DISABLED";

    explicit MaintenanceService(OrvaneMessageDispatcher& dispatcher)
        : _dispatcher(dispatcher)
    {
    }

    static void wire(engine::Wiring<MaintenanceService>& wiring);

    /// Whatever the server said. Anything but a scheduled maintenance clears the instant.
    const engine::OptionalText& status() const { return _status; }
    void setStatus(engine::OptionalText status);

    /// NaN for none. An instant also schedules the maintenance, or disables the game if it has passed.
    double maintenanceStartsAtMillis() const { return _startsAtMillis; }
    void setMaintenanceStartsAtMillis(double millis);

    /// When it answers true it also arms the warnings of the instant, unless they are armed already, so that asking
    /// again, as each visit to the lobby does, warns the player no more often. The warnings belong to the instant:
    /// once another instant, or none, takes its place, those armed for it are called off and the new one's are armed.
    bool isMaintenanceScheduled();
    bool isGameDisabled() const { return _status == DISABLED; }

    /// The time that is left, as in "1 h 30 min".
    std::string getMaintenanceCountdownTimeString() const;

private:
    void onCountdown(const CountdownMessage& message);
    void onShutdown() { setStatus(DISABLED); }
    engine::Milliseconds timeLeft() const;
    void armWarnings();
    void callOffOtherWarnings();

    OrvaneMessageDispatcher& _dispatcher;
    engine::OptionalText _status;
    double _startsAtMillis = engine::NOT_A_NUMBER;
    engine::ChildLifetime _warnings{lifetime()};
    double _warnedMillis = engine::NOT_A_NUMBER;
    bool _armed = false;
};

}
