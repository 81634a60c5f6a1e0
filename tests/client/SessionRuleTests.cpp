/*
 * Checks when the loss of a session is announced. Each case gets a new container with the session
 * service, in-memory storage and a dispatcher on the container's bus, and starts out holding the
 * session "held". The case then changes the session or sends a message, after which the loss is
 * reported twice. The count of InvalidateSession messages and the service's own sessionLost flag
 * have to agree.
 */
#include "engine/container/Container.hpp"
#include "engine/container/Wiring.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "tests/support/LoopTest.hpp"

#include <functional>
#include <map>

namespace reelhaven {
namespace {

class MemoryStorage final : public StorageService {
public:
    void init(const std::string&) override {}
    void store(const std::string& key, const engine::OptionalText& value) override { _values[key] = value; }
    engine::OptionalText retrieve(const std::string& key) const override
    {
        const auto found = _values.find(key);
        // A key that was never stored and one stored without a value read the same.
        return found == _values.end() ? std::nullopt : found->second;
    }

private:
    std::map<std::string, engine::OptionalText> _values;
};

/// A session service of its own, holding a session.
struct HeldSession {
    HeldSession()
    {
        // Storage and dispatcher are provided before build, and the service is fetched only after
        // it.
        container.provide<StorageService>(storage);
        container.provide(dispatcher);
        engine::addSingleton<SessionService>(container);
        container.build();
        container.bus().on<InvalidateSession>(owner, [this] { ++announced; });
        // Without a session in place there would be nothing for a case to take away.
        session().storeSessionDetails("held");
    }

    SessionService& session() { return container.get<SessionService>(); }

    engine::Container container;
    MemoryStorage storage;
    // Built from the container's bus, so the container has to be declared first.
    OrvaneMessageDispatcher dispatcher{container.bus()};
    engine::Lifetime owner;
    int announced = 0;
};

using SessionRules = testing_support::LoopTest;

// What an answer that took the session away is worth once no start-up is left to log in again: the loss is news only
// while nothing else has dealt with it.
TEST_F(SessionRules, ASessionTakenAwayIsToldOnceAndOnlyWhileNothingHasTakenItsPlace)
{
    struct Case {
        const char* name;
        std::function<void(HeldSession&)> before;
        int announced;
    };
    const auto takeAway = [](const char* answer) {
        return [answer](HeldSession& it) { it.session().storeSessionDetails(answer); };
    };
    for (const Case& row : std::initializer_list<Case>{
             {"taken away", takeAway(SessionService::NO_SESSION), 1},
             {"taken away by an empty key", takeAway(""), 1},
             {"nothing taken away", [](HeldSession&) {}, 0},
             {"a new session since",
              [](HeldSession& it) {
                  // The order matters: the loss comes first, and the new session then makes it old
                  // news.
                  it.session().storeSessionDetails(SessionService::NO_SESSION);
                  it.session().storeSessionDetails("new");
              },
              0},
             {"cleared by the game since",
              [](HeldSession& it) {
                  it.session().storeSessionDetails(SessionService::NO_SESSION);
                  it.session().clearSession();
              },
              0},
             {"a start-up has completed since",
              [](HeldSession& it) {
                  // No new session is stored here; the message alone is enough to settle the loss.
                  it.session().storeSessionDetails(SessionService::NO_SESSION);
                  it.dispatcher.dispatch(BootstrapCompleted{});
              },
              0},
             {"taken away while logging out",
              [](HeldSession& it) {
                  // The log-out has to begin before the session goes, so that the loss counts as
                  // expected.
                  it.session().logOutBegun();
                  it.session().storeSessionDetails(SessionService::NO_SESSION);
              },
              0},
         }) {
        HeldSession fixture;
        row.before(fixture);
        fixture.session().reportTakenAway();
        // The second report must add nothing: a case that expects 1 would otherwise count 2.
        fixture.session().reportTakenAway();
        EXPECT_EQ(fixture.announced, row.announced) << row.name;
        // The flag outlasts the announcement, so it is still set after both reports where the loss
        // was news.
        EXPECT_EQ(fixture.session().sessionLost(), row.announced > 0) << row.name;
    }
}

}
}
