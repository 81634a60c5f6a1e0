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
    if (key) {
        _storage.store(ORVANE_SESSION_KEY, key);
    }
    // A new session is not the one that the server forgot.
    if (key && key != _lostKey) {
        _lost = false;
        _lostKey.reset();
    }
}

void SessionService::clearSession()
{
    _storage.store(ORVANE_SESSION_KEY, NO_SESSION);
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
}

}
