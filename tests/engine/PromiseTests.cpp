/*
 * Checks how a Deferred settles its promise and how the outcome reaches handlers, chained
 * promises, followers and whenAll. Handlers are tied to an owner and run within the settling call
 * itself, so the tests compare results straight away without advancing the loop.
 */
#include "engine/core/Promise.hpp"
#include "tests/support/LoopTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Promises = testing_support::LoopTest;

TEST_F(Promises, HandlersRunInOrderAndOnlyTheFirstOutcomeCounts)
{
    const Deferred<int> deferred;
    std::vector<double> seen;
    deferred.promise().onProgress(owner, [&](double ratio) { seen.push_back(ratio); });
    deferred.promise()
        .then(owner, [&](int value) { seen.push_back(value); })
        .fail(owner, [&] { seen.push_back(-1); })
        .then(owner, [&] { seen.push_back(2); });
    deferred.progress(0.5);
    deferred.resolve(1);
    deferred.reject(std::make_shared<Error>("too late"));
    // A handler added after settling runs at once with the stored value: 1 + 2 = 3. The late
    // rejection before it changed nothing.
    deferred.promise().then(owner, [&](int value) { seen.push_back(value + 2); });
    EXPECT_THAT(seen, ElementsAre(0.5, 1, 2, 3));
    EXPECT_TRUE(deferred.promise() == deferred.promise());
    // Equality is about sharing one state, not about equal values: both of these could hold 1 and
    // still differ.
    EXPECT_FALSE(deferred.promise() == Promise<int>::resolved(1));
}

TEST_F(Promises, AnEndedOwnerHearsNothingAndAnUnsettledCycleIsFreed)
{
    const auto held = std::make_shared<int>();
    const Deferred<> late;
    {
        const Deferred<> never;
        // The handler holds the deferred that holds the handler, a cycle that reference counts
        // alone never free. Ending the owner drops the handler, and the count of held falls back
        // to 1.
        never.promise().then(owner, [never, held] {});
        late.promise().then(owner, [] { FAIL(); });
    }
    owner.end();
    late.resolve();
    // Added when the owner has already ended and the promise has settled, this handler must not
    // run either.
    late.promise().then(owner, [] { FAIL(); });
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Promises, AThrowingHandlerSparesTheOthersAndReachesTheInterceptor)
{
    const Deferred<> deferred;
    std::string caught;
    bool ran = false;
    // The interceptor stands around the handlers: they run inside settle, and what one of them
    // throws comes out of that call. Leaving settle uncalled would leave them unrun.
    deferred.intercept(owner, [&](PromiseStatus, const std::function<void()>& settle) {
        try {
            settle();
        } catch (...) {
            caught = currentError()->message();
        }
    });
    // The second handler is chained behind the one that throws and still runs, so a broken handler
    // doesn't turn the outcome into a failure.
    deferred.promise().then(owner, [] { throw Error("broken"); }).then(owner, [&] { ran = true; });
    deferred.resolve();
    EXPECT_EQ(caught, "broken");
    EXPECT_TRUE(ran);
}

TEST_F(Promises, WhenAllWaitsForEveryOneAndPassesOnTheFirstSetback)
{
    const Deferred<int> a;
    const Deferred<> b;
    const Deferred<> c;
    // Promises with and without a value can be mixed. One is already resolved, so the result waits
    // for the other alone.
    const auto resolving = whenAll(owner, {a.promise(), Promise<>::resolved()});
    const auto failing = whenAll(owner, {a.promise(), b.promise()});
    const auto aborting = whenAll(owner, {a.promise(), c.promise()});
    EXPECT_TRUE(resolving.pending());
    a.resolve(1);
    b.reject(std::make_shared<Error>("no"));
    c.abort();
    EXPECT_EQ(resolving.status(), PromiseStatus::Resolved);
    EXPECT_EQ(failing.status(), PromiseStatus::Rejected);
    EXPECT_EQ(aborting.status(), PromiseStatus::Aborted);
}

TEST_F(Promises, AFollowerTakesTheOutcomeAndAMirrorTakesAnAbortToo)
{
    for (const PromiseStatus outcome : {PromiseStatus::Resolved, PromiseStatus::Rejected, PromiseStatus::Aborted}) {
        const Deferred<> source;
        const Deferred<> follower;
        const Deferred<> mirror;
        follower.follow(owner, source.promise());
        mirror.mirror(owner, source.promise());
        if (outcome == PromiseStatus::Resolved) {
            source.resolve();
        } else if (outcome == PromiseStatus::Rejected) {
            source.reject(std::make_shared<Error>("no"));
        } else {
            source.abort();
        }
        EXPECT_EQ(mirror.promise().status(), outcome);
        // An abort is where the two differ: the follower stays pending and can still be settled by
        // other means, while the mirror is aborted as well.
        EXPECT_EQ(follower.promise().status(), outcome == PromiseStatus::Aborted ? PromiseStatus::Pending : outcome);
    }
}

}
}
