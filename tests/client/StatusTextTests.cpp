#include "infrastructure/game/GameStatusChangesText.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace reelhaven {
namespace {

std::vector<std::string> changeLinesOf(std::string_view text)
{
    std::vector<std::string> lines;
    for (const Change& change : GameStatusChangesText(text).changes(Change{})) {
        lines.push_back(fmt::format("{}:{}", change.increment, change.type.value_or("-")));
    }
    return lines;
}

TEST(StatusText, BlankLinesAreNoChanges)
{
    constexpr std::string_view HEAD = "1\t0\t1001\n500\n9\nBet\n\n";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"\n", {}},
        {"10\tTick", {"10:Tick"}},
        {"10\tTick\n", {"10:Tick"}},
        {"10\tTick\r\n11\tSpin\r\n", {"10:Tick", "11:Spin"}},
        {"10\tTick\n\n \t\n11\tSpin\n\n", {"10:Tick", "11:Spin"}},
        {"\t5\n12", {"0:5", "12:-"}},
    };
    for (const auto& [changeLines, expected] : cases) {
        EXPECT_THAT(changeLinesOf(std::string(HEAD) + changeLines), testing::ElementsAreArray(expected)) << changeLines;
    }
}

}
}
