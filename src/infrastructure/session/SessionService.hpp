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
    /// Announces `InvalidateSession` for a refusal of the stored session, and not for one that is already over or
    /// replaced. Each refusal is announced, so that the player who has meanwhile been shown something else hears of
    /// the loss again. A key that the configuration let stand after a refusal, and that is refused again, is dropped.
    void reportLost(const engine::OptionalText& keySent);

    /// The server has taken the stored session away, as the configuration's answer does for a key that it no longer
    /// knows, and no start-up is under way to log in again. Announces `InvalidateSession` as a refusal does, unless a
    /// session has been stored since or the game cleared the session itself.
    void reportTakenAway();

    /// The client is logging out of the stored session. Until the log-out is settled, a refusal of that key is no
    /// news: the session ends either way, and whoever logs out goes on from there.
    void logOutBegun() { _leavingKey = sessionKey(); }
    void logOutEnded() { _leavingKey.reset(); }

    /// Whether the server has refused the session since the configuration was last asked for it.
    bool sessionLost() const { return _lost; }

    /// Counts a request that may give the client a session, a log-in or a guest registration, and returns its number.
    /// Only the newest such request may make its session the client's: the player has moved on from the others, and
    /// a late answer to one of them would take the place of the account logged in to since.
    unsigned beginLogIn() { return ++_logIns; }
    bool isNewestLogIn(unsigned logIn) const { return logIn == _logIns; }
    unsigned newestLogIn() const { return _logIns; }

    /// The caller has given up on the request, whose late answer must not give the client a session behind its back.
    /// Does nothing once a newer request has taken its place.
    void dropLogIn(unsigned logIn)
    {
        if (isNewestLogIn(logIn)) {
            ++_logIns;
        }
    }

    /// Whether a failure says that the server knows no session for the request.
    static bool isSessionLost(const engine::ErrorPtr& error);

private:
    void onBootstrapCompleted();

    StorageService& _storage;
    OrvaneMessageDispatcher& _dispatcher;

    /// The key whose loss has been announced, until the configuration has been asked with it again.
    engine::OptionalText _lostKey;
    bool _lost = false;

    /// A refused key that the configuration let stand. If the server refuses it once more, the two disagree, and
    /// only a fresh log-in ends it.
    engine::OptionalText _standingKey;

    /// The key that the server last took away, until a session is stored or cleared.
    engine::OptionalText _takenAwayKey;

    /// The key that a log-out under way ends.
    engine::OptionalText _leavingKey;

    unsigned _logIns = 0;
};

}
