#include "tests/support/scenario/TableScenario.hpp"

#include <cmath>

namespace reelhaven {
namespace {

/// One way in which damage loses the update that brings a spin's result.
struct Loss {
    const char* name;
    std::string (*damage)(const std::string& line);
};

const Loss LOSSES[]{
    {"AFieldTooMany", [](const std::string& line) { return line + "|x"; }},
    {"AnUnknownSubscription", [](const std::string& line) { return "U,99" + line.substr(line.find(',', 2)); }},
    {"ALineCutShort", [](const std::string& line) { return line.substr(0, line.rfind('|')); }},
    {"ABodyCutShort", [](const std::string& line) { return line.substr(0, line.find("BetPlaced")); }},
};

/// The field of the lost update that later updates leave out, since it has not changed again: the type, when the
/// update before it was an error, or the body, when the table's status requests are answered with the same document.
enum class LeftOut { ContentType, Body };

using Case = std::tuple<Loss, LeftOut>;

void PrintTo(const Loss& loss, std::ostream* out)
{
    *out << loss.name;
}

/// The push stream loses the update with the player's first spin. From then on the table must follow the server again.
class DamagedPushScenario : public testing_support::TableScenario, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        log.allowErrors("Unhandled game error: Try again");
        log.allowErrors("Error decoding document");
        // Only the streams that are asked for after this pass through the filter.
        server.setAnswerFilter([this](const sandbox::Request& request, std::string bytes) {
            return engine::contains(request.path(), "lightstreamer/") ? damaged(std::move(bytes)) : bytes;
        });
        sitDown();
    }

    std::string damaged(std::string bytes)
    {
        std::vector<std::string> lines = engine::split(bytes, "\r\n");
        for (std::string& line : lines) {
            if (!_damaged && line.starts_with("U,") && engine::contains(line, "BetPlaced")) {
                line = std::get<Loss>(GetParam()).damage(line);
                _damaged = true;
            }
        }
        return engine::join(lines, "\r\n");
    }

    bool _damaged = false;
};

TEST_P(DamagedPushScenario, TheTableFollowsTheServerAgainAndShowsItsBalance)
{
    if (std::get<LeftOut>(GetParam()) == LeftOut::ContentType) {
        server.pushToTable("ERROR", R"({"message":{"message":"Try again"}})");
        game.advance(1s);
    }
    for (int spins = 1; spins <= 3; ++spins) {
        spin();
        game.advance(3s);
        EXPECT_EQ(shownBalance(), std::floor(server.player().balance)) << "spin " << spins;
    }
    EXPECT_TRUE(_damaged);
    EXPECT_EQ(log.count("Dropping an unreadable update"), 0);
}

std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    const auto& [loss, leftOut] = info.param;
    return std::string(loss.name) + (leftOut == LeftOut::ContentType ? "AfterAnError" : "OfARepeatedDocument");
}

INSTANTIATE_TEST_SUITE_P(, DamagedPushScenario,
                         testing::Combine(testing::ValuesIn(LOSSES),
                                          testing::Values(LeftOut::ContentType, LeftOut::Body)),
                         nameOf);

}
}
