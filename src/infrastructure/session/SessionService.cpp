#include "infrastructure/session/SessionService.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/storage/StorageService.hpp"

#include <algorithm>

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
}

void SessionService::clearSession()
{
    _storage.store(ORVANE_SESSION_KEY, NO_SESSION);
}

void SessionService::reportLost(const engine::OptionalText& keySent)
{
    // A request that went out with an older key, or with none, says nothing of the session that is stored now.
    if (!sessionActive() || keySent != sessionKey() || keySent == _lostKey) {
        return;
    }
    _lostKey = keySent;
    LOG.warn("The server no longer knows the session");
    _dispatcher.dispatch(InvalidateSession{});
}

bool SessionService::isSessionLost(const engine::ErrorPtr& error)
{
    using namespace OrvaneErrorCodes;
    constexpr int NO_SESSION_CODES[]{SESSION_LOST, COMMAND_WITHOUT_SESSION, GENERIC_COMMAND_WITHOUT_SESSION,
                                     FAILED_TO_FIND_TABLE_NO_SESSION};
    const std::optional<int> code = codeOf(error);
    return code && std::ranges::find(NO_SESSION_CODES, *code) != std::end(NO_SESSION_CODES);
}

void SessionService::onBootstrapCompleted()
{
    // The configuration has been asked with the key, and has either taken it away or let it stand. If it still
    // stands, its next refusal is news again.
    _lostKey.reset();
}

}
