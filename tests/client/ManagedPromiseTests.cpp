/*
 * Checks how managed promises time out, report handlers that throw and pass failures on, and how a
 * chain of errors is written as text. The fixture gives one monitor and one tracker to a factory,
 * and the tests built on it make their promises through that factory. Time moves by advance, and
 * errors that the log should receive are announced before the step that causes them.
 */
#include "infrastructure/logging/OrvaneErrorFormatter.hpp"
#include "infrastructure/monitoring/MonitorService.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"
#include "infrastructure/tracking/TrackingService.hpp"
#include "tests/support/LoopTest.hpp"

namespace reelhaven {

namespace {

using engine::ErrorPtr;
using testing::ElementsAre;

struct RecordingTracker : TrackingService {
    void track(const TrackingEvent& event) override { events.push_back(event.context + " " + event.event); }

    std::vector<std::string> events;
};

struct ManagedPromises : testing_support::LoopTest {
    // A promise that has already failed calls the handler before onFailure returns, so the result
    // can be read here. Null means that no failure has come yet.
    ErrorPtr failureOf(const engine::AnyPromise& promise)
    {
        ErrorPtr failure;
        promise.onFailure(owner, [&](const ErrorPtr& error) { failure = error; });
        return failure;
    }

    MonitorService monitor;
    RecordingTracker tracker;
    ManagedPromiseFactory factory{monitor, tracker};
};

TEST_F(ManagedPromises, TheWatchdogWarnsAndRejectsOnlyThoseMadeToFail)
{
    const auto prompt = factory.create("prompt");
    const auto patient = factory.create<int>("patient");
    const auto strict = factory.create("strict", 5s, true);
    prompt.resolve();
    // The 5 s of strict are over, while patient has 0.1 s of its 15 s left.
    advance(14.9s);
    EXPECT_THAT(tracker.events, ElementsAre("promise timeout/strict"));
    ASSERT_EQ(codeOf(failureOf(strict.promise())), 9001);
    EXPECT_EQ(failureOf(strict.promise())->message(),
              "strict promised timed out after 5000ms, (onFailThrowError=true)");

    // Past its 15 s, patient is reported and logged but stays open, so the late 7 still reaches
    // its handler.
    advance(1min);
    EXPECT_THAT(tracker.events, ElementsAre("promise timeout/strict", "promise timeout/patient"));
    EXPECT_EQ(log.count("patient was not been finalized after 15000 millis"), 1);
    int value = 0;
    patient.promise().then(owner, [&](int late) { value = late; });
    patient.resolve(7);
    EXPECT_EQ(value, 7);
}

TEST_F(ManagedPromises, WhatAHandlerThrowsIsLoggedAndSparesWhoeverSettles)
{
    // The ids 1 and 2 follow the order of the two create calls below.
    log.expectError("9002: Complete handler threw an error (ManagedPromise{_id=1,_label=first,_properties={}})");
    log.expectError(
        R"(9003: Fail handler threw an error (ManagedPromise{_id=2,_label=second,_properties={"seat":3}}))");
    const auto first = factory.create("first");
    const auto second = factory.createWithProperties("second", engine::Json::object({{"seat", 3}}));
    first.promise().then(owner, [] { throw engine::Error("broken"); });
    second.promise().fail(owner, [] { throw engine::Error("broken"); });
    first.resolve();
    second.reject(makeError(102, "refused"));
}

TEST_F(ManagedPromises, ATemplateWrapsItsOwnFailureButNotThatOfATransform)
{
    log.expectError("Unable to load gifts.: error code = 21006");
    PromiseTemplate<int> wrapping(factory);
    wrapping.withOrvaneError(21006, "Unable to load gifts.").reject()(makeError(1001, "offline"));
    EXPECT_EQ(OrvaneErrorFormatter::listErrorCodes(*failureOf(wrapping.promise())), "21006,1001");

    // Compared by pointer below: the transform's failure has to arrive as the same object, with no
    // wrapper around it.
    const ErrorPtr inner = makeError(1003, "refused");
    PromiseTemplate<int> passing(factory);
    passing.resolveWithDeferredTransformedArg([&](int) { return engine::Promise<int>::rejected(inner); })(1);
    EXPECT_EQ(failureOf(passing.promise()), inner);
}

TEST(ErrorTexts, AChainIsIndentedAndEndsWithItsRootAndThatOnesTrace)
{
    const auto root = std::make_shared<engine::Error>("reset by peer");
    const ErrorPtr chain = makeError(2003, "outer", std::make_shared<OrvaneError>(std::nullopt, "inner", root));
    // The indent grows from 6 to 9 spaces with the depth, and an error without a code is written
    // as -1.
    EXPECT_EQ(OrvaneErrorFormatter::formatCause(*chain),
              "\n      com.orvane.infrastructure::OrvaneError error code = 2003: outer"
              "\n         com.orvane.infrastructure::OrvaneError error code = -1: inner         reset by peer\n " +
                  root->stackTrace());
    EXPECT_EQ(OrvaneErrorFormatter::listErrorCodes(*root), "");
    // 11006 ends in the digits 1006, so matching codes as pieces of text would fail here.
    EXPECT_FALSE(OrvaneErrorFormatter::chainHasCode(*makeError(11006, "not maintenance"), 1006));
}

}

}
