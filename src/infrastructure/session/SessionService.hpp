#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

class OrvaneMessageDispatcher;
class StorageService;

/// The server has said that the session is over.
struct InvalidateSession {};

/// The player's session key. It lives in local storage alone, so it survives a restart, and it is never logged.
class SessionService final : public engine::Service {
public:
    static constexpr const char* ORVANE_SESSION_KEY = "O-Session";
    static constexpr const char* NO_SESSION = "no_session";

    SessionService(StorageService& storage, OrvaneMessageDispatcher& dispatcher);

    static void wire(engine::Wiring<SessionService>& wiring);

    bool sessionActive() const;

    /// What is stored, even if that is no session.
    engine::OptionalText sessionKey() const;

    /// Does nothing for none.
    void storeSessionDetails(const engine::OptionalText& key);
    void clearSession();

    /// The server has refused a request for want of a session, and `keySent` is the key that the request carried.
    /// Announces `InvalidateSession` once for the stored session, and not for one that is already over or replaced.
    void reportLost(const engine::OptionalText& keySent);

    /// Whether a failure says that the server knows no session for the request.
    static bool isSessionLost(const engine::ErrorPtr& error);

private:
    void onBootstrapCompleted();

    StorageService& _storage;
    OrvaneMessageDispatcher& _dispatcher;

    /// The key whose loss has been announced, until the configuration has been asked with it again.
    engine::OptionalText _lostKey;
};

}
