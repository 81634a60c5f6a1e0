#include "infrastructure/session/SessionService.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneErrorFormatter.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/storage/StorageService.hpp"

#include <algorithm>
#include <utility>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("SessionService");

}

SessionService::SessionService(StorageService& storage, OrvaneMessageDispatcher& dispatcher)
    : _storage(storage)
    , _dispatcher(dispatcher)
{
}

void SessionService::wire(engine::Wiring<SessionService>& wiring)
{
    wiring.on<BootstrapCompleted>(&SessionService::onBootstrapCompleted);
}

bool SessionService::sessionActive() const
{
    const engine::OptionalText key = sessionKey();
    return key && !key->empty() && *key != NO_SESSION;
}

engine::OptionalText SessionService::sessionKey() const
{
    return _storage.retrieve(ORVANE_SESSION_KEY);
}

void SessionService::storeSessionDetails(const engine::OptionalText& key)
{
    if (!key) {
        return;
    }
    const engine::OptionalText held = sessionActive() ? sessionKey() : std::nullopt;
    _storage.store(ORVANE_SESSION_KEY, key);
    if (sessionActive()) {
        _takenAwayKey.reset();
    } else if (held) {
        _takenAwayKey = held;
    }
    // A new session is not the one that the server forgot.
    if (key != _lostKey) {
        _lost = false;
        _lostKey.reset();
    }
}

void SessionService::clearSession()
{
    _storage.store(ORVANE_SESSION_KEY, NO_SESSION);
    _takenAwayKey.reset();
}

void SessionService::reportLost(const engine::OptionalText& keySent)
{
    // A request that went out with an older key, or with none, says nothing of the session that is stored now.
    if (!sessionActive() || keySent != sessionKey() || keySent == _leavingKey) {
        return;
    }
    if (!std::exchange(_lost, true)) {
        LOG.warn("The server no longer knows the session");
    }
    _lostKey = keySent;
    if (keySent == _standingKey) {
        // Asking the configuration again would let it stand again, and the player would meet the same refusal.
        LOG.warn("The server refuses a session that it let stand, which is dropped");
        _standingKey.reset();
        clearSession();
    }
    _dispatcher.dispatch(InvalidateSession{});
}

void SessionService::reportTakenAway()
{
    // Requests now go out without a key, and their refusals say nothing of a session; so the loss is told here.
    const engine::OptionalText key = std::exchange(_takenAwayKey, std::nullopt);
    // A log-out under way ends that session either way, and goes on by itself.
    if (sessionActive() || !key || key == _leavingKey) {
        return;
    }
    if (!std::exchange(_lost, true)) {
        LOG.warn("The server has taken the session away");
    }
    _lostKey = key;
    _dispatcher.dispatch(InvalidateSession{});
}

bool SessionService::isSessionLost(const engine::ErrorPtr& error)
{
    using namespace OrvaneErrorCodes;
    constexpr int NO_SESSION_CODES[]{SESSION_LOST, COMMAND_WITHOUT_SESSION, GENERIC_COMMAND_WITHOUT_SESSION,
                                     FAILED_TO_FIND_TABLE_NO_SESSION};
    // A refusal may come wrapped in the error of whoever gave up on it.
    return error && std::ranges::any_of(NO_SESSION_CODES,
                                        [&](int code) { return OrvaneErrorFormatter::chainHasCode(*error, code); });
}

void SessionService::onBootstrapCompleted()
{
    // The configuration has been asked with the key, and has either taken it away or let it stand. If it still
    // stands, its next refusal is news again.
    if (_lost && _lostKey == sessionKey()) {
        _standingKey = _lostKey;
    }
    _lost = false;
    _lostKey.reset();
    // Whatever the server took away before, the start-up that has just completed has dealt with it.
    _takenAwayKey.reset();
}

}
