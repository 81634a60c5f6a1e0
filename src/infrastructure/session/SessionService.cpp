#include "infrastructure/session/SessionService.hpp"

#include "infrastructure/storage/StorageService.hpp"

namespace reelhaven {

SessionService::SessionService(StorageService& storage)
    : _storage(storage)
{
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

}
