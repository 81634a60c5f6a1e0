/*
 * Records each start and reports its registration after a fixed wait.
 */
#include "sandbox/device/StandInPush.hpp"

#include "engine/core/Loop.hpp"

namespace sandbox {

namespace {

constexpr engine::Seconds REGISTRATION_TIME = 0.2s;

}

void StandInPush::startManually(const engine::OptionalText& senderId, bool)
{
    _starts.push_back(senderId);
    // The refusal flag is read when the wait ends, not at the start. Every call schedules a report
    // of its own, so two starts give two.
    engine::after(lifetime(), REGISTRATION_TIME, [this] {
        if (refusesRegistration) {
            tokenRegistrationFailed.emit({.errorId = 1, .errorMessage = "The push service is not available"});
        } else {
            tokenRegistered.emit(_token);
        }
    });
}

}
