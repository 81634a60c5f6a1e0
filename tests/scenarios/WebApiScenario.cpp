/*
 * Sends requests through a started game to the sandbox server and checks both ends: what the
 * server received, and which handler, promise or log entry the answer led to. Nothing arrives
 * until the clock is advanced, so the tests set the server's answer first, send, advance, and then
 * compare. Further tests check pollers, the filling of endpoint templates and of phrases, and the
 * fallback to English.
 */
#include "engine/core/Range.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "tests/support/scenario/Scenario.hpp"
#include "webserver/OrvaneWebServer.hpp"
#include "webserver/PollingManager.hpp"

namespace reelhaven {
namespace {

using engine::Json;
using testing::MatchesRegex;

class WebApiScenario : public testing_support::Scenario {
protected:
    void SetUp() override { game.start(); }

    /// What the handlers were given: the value as JSON, or the error's code.
    std::string call(const char* method, engine::Form parameters = {})
    {
        // Both handlers append to the same text. A request that reached two handlers would give
        // both outcomes joined, and one that reached none gives an empty string, so comparing with
        // a single outcome also proves that there was just one call.
        std::string outcome;
        Services::orvaneWebApi().execute(
            owner, method, "/probe", std::move(parameters), [&](const Json& value) { outcome += value.dump(); },
            [&](const engine::ErrorPtr& error) { outcome += "error " + std::to_string(codeOf(error).value()); });
        // The handlers refer to the local outcome, so the answer has to arrive within this
        // advance, before the function returns.
        advance(0.1s);
        return outcome;
    }
};

TEST_F(WebApiScenario, RequestsCarryTheSessionOnlyWhileThereIsOne)
{
    // The key goes into the pattern below unescaped, so it must hold no characters that are
    // special in a regular expression.
    const std::string key = Services::sessionService().sessionKey().value();
    // A GET has its own "ts" replaced by an r and 13 digits, whereas the POST below keeps "mine".
    call("GET", {{"a_b", "x y"}, {"ts", "mine"}});
    EXPECT_THAT(server.lastRequest("probe").target,
                MatchesRegex("//probe\\?a_b=x%20y&session=" + key + "&ts=r[0-9]{13}"));

    // A POST carries the session in its header alone, in neither target nor body. The headers are
    // compared as a whole, so an additional one fails the test too.
    call("POST", {{"ts", "mine"}});
    const sandbox::Request post = server.lastRequest("probe");
    EXPECT_EQ(post.target + " " + post.body, "//probe ts=mine");
    EXPECT_EQ(post.headers, (engine::HttpHeaders{{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"},
                                                 {"O-Session", key},
                                                 {"Accept", "application/json"}}));

    Services::sessionService().clearSession();
    call("GET");
    EXPECT_EQ(server.lastRequest("probe").header("O-Session"), std::nullopt);
    EXPECT_EQ(server.lastRequest("probe").field("session"), std::nullopt);
}

TEST_F(WebApiScenario, EachAnswerReachesExactlyOneHandler)
{
    log.expectError("Invalid json");
    log.expectError("maintenance mode");
    // Status, body and expected outcome. A 201 hands over its body as unparsed text, hence the
    // quotes around [1]. The maintenance flag counts only as a boolean under status 200: the
    // string "true" passes as ordinary data, and under 503 the status decides.
    const std::tuple<int, const char*, const char*> answers[] = {
        {200, "null", "null"},
        {200, "", "error 4001"},
        {201, "[1]", "\"[1]\""},
        {300, "{}", "error 1003"},
        {401, "{}", "error 3005"},
        {200, R"({"maintenance-mode":true})", "error 1006"},
        {200, R"({"maintenance-mode":"true"})", R"({"maintenance-mode":"true"})"},
        {503, R"({"maintenance-mode":true})", "error 1003"},
    };
    for (const auto& [status, body, outcome] : answers) {
        server.answer("probe", body, status);
        EXPECT_EQ(call("GET"), outcome) << status << " " << body;
    }
    server.fail("probe");
    EXPECT_EQ(call("GET"), "error 1001");
}

TEST_F(WebApiScenario, AnUnreadableAnswerIsLoggedWithoutItsSessionKeys)
{
    // Masking has to work on raw text, since this body is cut off and cannot be parsed. It covers
    // a space before the colon, an escaped quote inside the value, a key with an escaped letter
    // and a value without a closing quote. Both secrets end in RET, so a mask that stopped at the
    // escaped quote would be noticed.
    log.expectError(R"(responseBody={{"session" : "***","name":"Ann","encodedSe\u0073sion":"***}, dataType={text})");
    server.answer("probe", R"({"session" : "SEC\"RET","name":"Ann","encodedSe\u0073sion":"SECRET)");
    call("GET");
    EXPECT_FALSE(log.contains("RET"));
    EXPECT_THAT(server.lastRequest("log/error").body, testing::Not(testing::HasSubstr("RET")));
}

TEST_F(WebApiScenario, AThrowingHandlerIsLoggedOnceAndAnEndedOwnerHearsNothing)
{
    log.expectError("Uncaught error on HTTP callback");
    server.answer("probe", "{}");
    const auto throwing = [](const Json&) { throw engine::Error("Oops"); };
    const auto unexpected = [](const engine::ErrorPtr&) { ADD_FAILURE(); };
    engine::Lifetime closedView;
    Services::orvaneWebApi().execute(owner, "GET", "probe", {}, throwing, unexpected);
    Services::orvaneWebApi().execute(closedView, "GET", "probe", {}, throwing, unexpected);
    // Ended after sending but before the clock moves: the request still reaches the server, which
    // counts 2, but its handler is not run, so only one throw is logged.
    closedView.end();
    advance(0.1s);
    EXPECT_EQ(log.count("Uncaught error on HTTP callback"), 1);
    EXPECT_EQ(server.count("probe"), 2);
}

TEST_F(WebApiScenario, AReaderThatFindsANumberOutOfRangeFailsTheReplyLikeAnUnreadableOne)
{
    // 1e308 is valid JSON and fits a double, so only the range check in the reader can turn it
    // away. Unlike the plain error thrown in the test above, this one reaches the error handler.
    server.answer("probe", R"({"price": 1e308})");
    const auto reading = [](const Json& reply) {
        constexpr engine::Range PRICE{.field = "price", .lowest = 0.01, .highest = 10'000};
        PRICE.checked(reply["price"].number());
        ADD_FAILURE() << "took the price";
    };
    std::optional<int> failure;
    Services::orvaneWebApi().execute(owner, "GET", "probe", {}, reading,
                                     [&](const engine::ErrorPtr& error) { failure = codeOf(error); });
    advance(0.1s);
    EXPECT_EQ(failure, OrvaneErrorCodes::JSON_PARSING_ERROR);
    EXPECT_TRUE(log.contains("price"));
}

TEST_F(WebApiScenario, AnUploadSucceedsOnlyIfTheServerTakesIt)
{
    const auto upload = [this](const char* bytes) {
        const auto sent = Services::orvaneWebApi().sendAvatar(bytes);
        advance(0.1s);
        return sent.status();
    };
    // The space after the last \xFF ends the escape. Without it, "face" would be read as more
    // hexadecimal digits.
    EXPECT_EQ(upload("\xFF\xD8\xFF face"), engine::PromiseStatus::Resolved);
    EXPECT_EQ(server.player().picture, "\xFF\xD8\xFF face");
    EXPECT_EQ(upload("no picture"), engine::PromiseStatus::Rejected);
    server.fail("player/picture");
    EXPECT_EQ(upload("\xFF\xD8\xFF face"), engine::PromiseStatus::Rejected);
}

TEST_F(WebApiScenario, PollsPauseInTheBackgroundAndWithoutASessionWhileLogInRequestsGoOut)
{
    server.answer("probe", "{}");
    log.allowErrors("Attempting to send command when not at a table");
    auto& polling = game.service<PollingManager>();
    // Both pollers use the same address, so a request from "never", which has no interval, would
    // show in the count as well. Three polls in 4 s at an interval of 2 s are those at 0, 2 and 4
    // s; the additional frame lets the last one out.
    polling.addPoller({.key = "probe", .timeInSeconds = 2, .request = {server.url() + "probe"}}, true);
    polling.addPoller({.key = "never", .request = {server.url() + "probe"}});
    advance(4s);
    advanceFrames(1);
    EXPECT_EQ(server.count("probe"), 3);

    game.deactivate();
    advance(4s);
    game.activate();
    // Cleared before the clock moves again, so that no poll slips out between the two pauses.
    Services::sessionService().clearSession();
    advance(4s);
    EXPECT_EQ(server.count("probe"), 3);

    game.service<OrvaneWebServer>().doPut("/probe", {{"a", "1"}});
    advance(0.1s);
    const sandbox::Request put = server.lastRequest("probe");
    EXPECT_EQ(put.method + " " + put.target + " " + put.body, "PUT /probe a=1");
}

TEST(OrvaneHttpEndpoints, AnArgumentStaysOneSegmentAndIsNotSearchedAgain)
{
    using namespace OrvaneHttpEndpoints;
    // The first argument looks like the second placeholder. Were filled text searched again, ".."
    // would land inside it. Slash, question mark and dots are encoded, so an argument can neither
    // add a segment nor climb out of one.
    EXPECT_EQ(fill(COLLECT_GIFT_ENDPOINT, {"{1}/?", ".."}), "api/1.0/gifting/collect/%7B1%7D%2F%3F/%2E%2E");
    EXPECT_EQ(fill(PRODUCT_REQUEST_ENDPOINT, {"IOS"}), "api/1.0/payments/products/IOS");
    EXPECT_EQ(configurationUrl("http://host/{1}/", "1.1", "IOS", "SLOTS", "a b"),
              "http://host/{1}//api/1.1/configuration/IOS/SLOTS/a%20b");
}

using LanguageScenario = WebApiScenario;

TEST_F(LanguageScenario, PhrasesAreFilledInOneArgumentAtATime)
{
    const Language& language = Language::getInstance();
    // Surplus arguments are ignored, and a placeholder without an argument stays as it is, as in
    // "(2/{1})". Arguments go in one after the other, so a "{1}" brought in by the first is filled
    // by the second, giving "(7/7)".
    EXPECT_EQ(language.getPhrase(Language::RH_GAME_X_LINES, {20, "spare"}), "20 LINES");
    EXPECT_EQ(language.getPhrase(Language::RH_GAME_X_LINES, {"{0}$&"}), "{0}$& LINES");
    EXPECT_THAT(language.getPhrase(Language::ERROR_RECONNECTING_MESSAGE, {2}), testing::EndsWith("(2/{1})"));
    EXPECT_THAT(language.getPhrase(Language::ERROR_RECONNECTING_MESSAGE, {"{1}", 7}), testing::EndsWith("(7/7)"));
    EXPECT_EQ(language.getPhrase(Language::BE_FIRST_TO_COLLECT), "BE_FIRST_TO_COLLECT");
    EXPECT_EQ(T(Language::CONFIRMATION_YES).toUpperCase().toString(), "YES");
    EXPECT_EQ(language.formatNumberForLanguage(-1234.5), "-1,235");
}

TEST_F(LanguageScenario, WhateverTheServerSaysTheLanguageEndsAsEnglish)
{
    log.expectError("onLanguageRefused invoked. Defaulting to en");
    // With 200 the server names a language that the game does not know, with 500 it refuses.
    // Either way the promise must resolve, or whoever waits for the language would be stuck.
    for (const int status : {200, 500}) {
        server.answer("language/current", R"({"language":"de"})", status);
        const auto confirmed = Language::getInstance().requestLanguageForWeb(Services::orvaneWebApi());
        advance(0.1s);
        EXPECT_EQ(confirmed.status(), engine::PromiseStatus::Resolved);
        EXPECT_EQ(Language::getInstance().language(), "en");
    }
    EXPECT_TRUE(log.contains("Attempted to set Language to unknown de - defaulting to en"));
}

}
}
