#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

class StorageService;

/// The server has said that the session is over.
struct InvalidateSession {};

/// The player's session key. It lives in local storage alone, so it survives a restart, and it is never logged.
class SessionService final : public engine::Service {
public:
    static constexpr const char* ORVANE_SESSION_KEY = "O-Session";
    static constexpr const char* NO_SESSION = "no_session";

    explicit SessionService(StorageService& storage);

    bool sessionActive() const;

    /// What is stored, even if that is no session.
    engine::OptionalText sessionKey() const;

    /// Does nothing for none.
    void storeSessionDetails(const engine::OptionalText& key);
    void clearSession();

private:
    StorageService& _storage;
};

}
