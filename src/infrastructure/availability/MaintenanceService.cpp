/*
 * Turns a countdown or shutdown message into a status and a start instant, and dispatches timed
 * warnings as that instant nears. Each change of status or instant ends by calling off warnings
 * armed for a different instant; arming happens only when the schedule is asked about, which a
 * countdown does at once.
 */
#include "infrastructure/availability/MaintenanceService.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "infrastructure/availability/CountdownMessage.hpp"
#include "infrastructure/availability/ShowMaintenanceMessage.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/util/DateText.hpp"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("MaintenanceService");

struct Warning {
    engine::Milliseconds lead;
    std::string_view messageType;
};

constexpr std::array WARNINGS{
    Warning{10min, ShowMaintenanceMessage::MAINTENANCE_STARTS_IN_10_MIN},
    Warning{5min, ShowMaintenanceMessage::MAINTENANCE_STARTS_IN_5_MIN},
    Warning{1min, ShowMaintenanceMessage::MAINTENANCE_STARTS_IN_1_MIN},
    Warning{0min, ShowMaintenanceMessage::MAINTENANCE_STARTS_NOW},
};

}

void MaintenanceService::wire(engine::Wiring<MaintenanceService>& wiring)
{
    wiring.on(&MaintenanceService::onCountdown);
    // The handler takes no parameter, so the message type has to be named here.
    wiring.on<ShutdownMessage>(&MaintenanceService::onShutdown);
}

void MaintenanceService::setStatus(engine::OptionalText status)
{
    _status = std::move(status);
    if (_status != MAINTENANCE_SCHEDULED) {
        // Cleared before the call below, which compares this instant with the one the warnings
        // were armed for.
        _startsAtMillis = engine::NOT_A_NUMBER;
    }
    callOffOtherWarnings();
}

void MaintenanceService::setMaintenanceStartsAtMillis(double millis)
{
    _startsAtMillis = millis;
    // NaN clears the instant but leaves the status, so a scheduled status can stand without an
    // instant; no warnings are then armed.
    if (!std::isnan(millis)) {
        LOG.info(fmt::format("Maintenance starts at {} ms ({}).", engine::numberToText(millis), dateText(millis)));
        _status = timeLeft() < 0ms ? DISABLED : MAINTENANCE_SCHEDULED;
    }
    callOffOtherWarnings();
}

bool MaintenanceService::isMaintenanceScheduled()
{
    if (_status != MAINTENANCE_SCHEDULED) {
        return false;
    }
    armWarnings();
    return true;
}

std::string MaintenanceService::getMaintenanceCountdownTimeString() const
{
    // Whole minutes, rounded towards zero: 1,501.5 minutes left become 1501, which gives "1 days 1
    // h 1 min".
    const int allMinutes = engine::clampToInt(timeLeft() / 1min);
    const int days = allMinutes / 60 / 24;
    const int hours = allMinutes / 60 % 24;
    const int minutes = allMinutes % 60;
    if (days > 0) {
        return fmt::format("{} days {} h {} min", days, hours, minutes);
    }
    return hours > 0 ? fmt::format("{} h {} min", hours, minutes) : fmt::format("{} min", minutes);
}

void MaintenanceService::onCountdown(const CountdownMessage& message)
{
    setMaintenanceStartsAtMillis(message.shutdownInstant);
    // Called for its side effect of arming the warnings; the answer is not needed.
    isMaintenanceScheduled();
}

void MaintenanceService::callOffOtherWarnings()
{
    // A maintenance that the server has moved or called off must not close the game at the time it first named.
    if (_startsAtMillis != _warnedMillis) {
        _warnings.cancelAll();
        _warnedMillis = _startsAtMillis;
        _armed = false;
    }
}

engine::Milliseconds MaintenanceService::timeLeft() const
{
    return engine::Milliseconds(_startsAtMillis - engine::epochMillis());
}

void MaintenanceService::armWarnings()
{
    callOffOtherWarnings();
    const engine::Milliseconds left = timeLeft();
    if (_armed || !std::isfinite(left.count()) || left <= 0ms) {
        return;
    }
    _armed = true;
    for (const Warning& warning : WARNINGS) {
        // Skips warnings whose time has passed: with 7 minutes left, the 10-minute one is left out
        // and the others come after 2, 6 and 7 minutes.
        if (left >= warning.lead) {
            engine::after(_warnings, left - warning.lead,
                          [this, type = warning.messageType] { _dispatcher.dispatch(ShowMaintenanceMessage{type}); });
        }
    }
}

}
