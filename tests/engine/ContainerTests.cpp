/*
 * Checks that a container creates singletons with the objects their constructors ask for, and that
 * its bus brings them messages. Services and lambdas append words to one shared journal, so its
 * order shows who was created or called, and when. Singletons are added first, then build() is
 * called, then messages are dispatched; the tests that subscribe lambdas directly on the bus or to
 * a published value do without build().
 */
#include "engine/container/Wiring.hpp"
#include "tests/support/LoopTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Ping {};

struct News : Message {
    std::string topic;
    const std::string& selector() const { return topic; }
};

struct Scoop : News {};

struct Named {
    virtual ~Named() = default;
};

struct Desk;

// Printer and Desk need each other. Desk takes its printer in the constructor, so this side can
// only fetch the desk later, in setUp().
struct Printer : Service, Named {
    Printer(Journal& entries, Container& home)
        : journal(entries)
        , container(home)
    {
    }
    // onPing() takes no parameter, so the message type must be named here; Desk's handler gives it
    // by its signature.
    static void wire(Wiring<Printer>& wiring) { wiring.on<Ping>(&Printer::onPing); }
    void setUp() override { desk = &container.get<Desk>(); }
    void onPing() { journal.emplace_back("printer"); }

    Journal& journal;
    Container& container;
    Desk* desk = nullptr;
};

struct Desk : Service, Named {
    explicit Desk(Printer& ownPrinter)
        : printer(ownPrinter)
    {
    }
    static void wire(Wiring<Desk>& wiring) { wiring.on(&Desk::onPing); }
    void onPing(const Ping&) { printer.journal.emplace_back("desk"); }

    Printer& printer;
};

struct Reporter : Service {
    explicit Reporter(Journal& entries)
        : journal(entries)
    {
        journal.emplace_back("hired");
    }
    static void wire(Wiring<Reporter>& wiring)
    {
        wiring.on("sport", &Reporter::onNews);
        wiring.observe(&Reporter::onJoined);
    }
    void onNews(const News& news) { journal.push_back(news.topic); }
    void onJoined(std::string& name) { journal.push_back(name); }

    Journal& journal;
};

struct Containers : testing_support::LoopTest {
    Containers() { container.provide(journal); }

    Journal journal;
    Container container;
    // Initialised from the container, so it must be declared after it. The journal comes before
    // both and outlives the container.
    MessageBus& bus = container.bus();
};

TEST_F(Containers, InjectsByTypeAndCallsHandlersInRegistrationOrder)
{
    addSingleton<Desk, Named>(container, Creation::Eager, "desk");
    addSingleton<Printer, Named>(container);
    container.build();
    bus.dispatch(Ping{});

    EXPECT_THAT(journal, ElementsAre("desk", "printer"));
    EXPECT_EQ(container.get<Printer>().desk, &container.get<Desk>());
    EXPECT_EQ(&container.getById<Named>("desk"), &container.get<Desk>());
    EXPECT_EQ(container.getAll<Named>().size(), 2U);
    // Two singletons are registered as Named, so a single one cannot be picked; Reporter was not
    // added at all.
    EXPECT_THROW(container.get<Named>(), Error);
    EXPECT_THROW(container.get<Reporter>(), Error);
}

// The topic "weather" misses the selector "sport", so no Reporter exists yet. The second message
// creates it, hence "hired" before "sport". A Scoop also reaches a handler of its base, News.
TEST_F(Containers, ALazySingletonIsCreatedByItsFirstMatchingMessage)
{
    addSingleton<Reporter>(container, Creation::Lazy);
    container.build();
    Scoop scoop;
    scoop.topic = "weather";
    bus.dispatch(scoop);
    EXPECT_TRUE(journal.empty());

    scoop.topic = "sport";
    bus.dispatch(scoop);
    std::string newcomer = "newcomer";
    container.announce(newcomer);
    EXPECT_THAT(journal, ElementsAre("hired", "sport", "newcomer"));
}

// The leaver is skipped although it was subscribed when the dispatch began, the joiner would hear
// only a later Ping, and the stayer is called despite the error before it. A plain News does not
// reach the handler for Scoop.
TEST_F(Containers, DispatchIsReentrantAndSurvivesJoiningLeavingAndThrowing)
{
    log.expectError("broken handler");
    Lifetime leaver;
    bus.on<Ping>(owner, [&] {
        bus.dispatch(News{});
        leaver.end();
        bus.on<Ping>(owner, [&] { journal.emplace_back("joiner"); });
        throw Error("broken handler");
    });
    bus.on<Ping>(leaver, [&] { journal.emplace_back("leaver"); });
    bus.on<Ping>(owner, [&] { journal.emplace_back("stayer"); });
    bus.on<News>(owner, [&] { journal.emplace_back("nested"); });
    bus.on<Scoop>(owner, [&] { journal.emplace_back("not a scoop"); });
    bus.dispatch(Ping{});
    EXPECT_THAT(journal, ElementsAre("nested", "stayer"));
}

// Binding delivers the "a" that is already set; setting "a" again is no change and calls nobody.
TEST_F(Containers, APublishedValueReachesSubscribersAtOnceAndAtEachChange)
{
    container.published<std::string>().set("a");
    container.published<std::string>().bind(owner, [&](const std::string& value) { journal.push_back(value); });
    container.published<std::string>().set("a");
    container.published<std::string>().set("b");
    EXPECT_THAT(journal, ElementsAre("a", "b"));
}

}
}
