/*
 * Builds reel strips, win ribbons and the win presenter directly on a sprite under the game view,
 * and checks what they show without playing a server round. The strip tests move the game's clock
 * between starting and stopping a spin, then read the symbol names in view. The presenter test
 * swaps real symbols for recorders and compares their start delays. The last test needs no table,
 * only a started game at several stage sizes.
 */
#include "gamemodule/games/luckyDials/LDGameConfig.hpp"
#include "games/slots/reels/ReelStrip.hpp"
#include "games/slots/winlines/WinLine.hpp"
#include "games/slots/winlines/WinlinesComponent.hpp"
#include "tests/support/scenario/TableScenario.hpp"

namespace {

using namespace reelhaven;
using namespace testing;
using testing_support::Machine;

/// The parts of a reel set by themselves, with a machine's pictures loaded.
class ReelPartsScenario : public testing_support::TableScenario {
protected:
    void SetUp() override
    {
        sitDown();
        layer = game.node<engine::Sprite>("gameView").add<engine::Sprite>();
    }

    // Reads entries 1 to 3 of the symbols on stage, so the strip must hold at least four; entry 0
    // is skipped.
    static std::vector<std::string> rowsOf(const ReelStrip& strip)
    {
        const auto& symbols = strip.symbolsOnStage();
        return {symbols[1]->symbolName(), symbols[2]->symbolName(), symbols[3]->symbolName()};
    }

    // The half second after the stop lets the strip come to rest before its rows are read.
    void spinTo(ReelStrip& strip, std::uint32_t position)
    {
        strip.startSpinAnimation();
        game.advance(1s);
        strip.stopSpinAnimation(position);
        game.advance(0.5s);
    }

    engine::SpritePtr layer;
};

// Stands in for a drawn symbol and keeps the delay of each win animation, so a test sees both when
// and how often it was started.
struct WatchedSymbol final : ISlotsSymbol {
    const std::string& symbolName() const override { return name; }
    void playIdleAnimation() override {}
    void playWinAnimation(const WinAnimation& win) override { starts.push_back(win.animationDelay.count()); }

    std::string name;
    std::vector<double> starts;
};

TEST_F(ReelPartsScenario, AStopArrivesAtItsSymbolsWithoutAJump)
{
    const LDGameConfig config;
    const auto strip =
        layer->add<ReelStrip>(std::vector<std::string>{"ace", "king", "queen", "jack", "car", "boat"}, config, *layer);
    strip->startSpinAnimation();
    game.advance(1s);
    strip->stopSpinAnimation(5);
    game.advance(0.3s);
    // The tape wraps: position 5 is the last entry, so the rows below it continue with entries 0
    // and 1.
    EXPECT_THAT(rowsOf(*strip), ElementsAre("boat", "ace", "king"));
}

TEST_F(ReelPartsScenario, OnlyScatterSymbolsThatComeInShowTheWheelType)
{
    const LDGameConfig config;
    const auto strip = layer->add<ReelStrip>(std::vector<std::string>{"ace", "rh"}, config, *layer);
    strip->setWheelType("_FourWay");
    strip->refreshReelsSymbols();
    EXPECT_THAT(rowsOf(*strip), ElementsAre("rh", "ace", "rh"));
    spinTo(*strip, 0);
    EXPECT_THAT(rowsOf(*strip), ElementsAre("ace", "rh_fourway", "ace"));
}

TEST_F(ReelPartsScenario, MissingStripsAndUnknownCodesAreBlank)
{
    LDGameConfig config;
    // Code 6 is the ace, while 18 and -1 have no symbol. Reel 1 has an empty strip and reel 4 lies
    // past the end of the list.
    config.reelStrips = {{6, 18, -1}, {}};
    const auto strip = layer->add<ReelStrip>(config.symbolTape(0), config, *layer);
    spinTo(*strip, 0);
    EXPECT_THAT(rowsOf(*strip), ElementsAre("ace", "", ""));

    for (const std::size_t reel : {1, 4}) {
        strip->updateReelSymbolTape(config.symbolTape(reel));
        // The position fits an unsigned 32-bit number but not a signed one, and no tape here is
        // nearly that long.
        spinTo(*strip, 4'000'000'000);
        EXPECT_THAT(rowsOf(*strip), Each(""));
    }
}

TEST_F(ReelPartsScenario, WinningSymbolsPlayInTheDirectionOfTheirLine)
{
    const LDGameConfig config;
    std::array<std::array<WatchedSymbol, 3>, 5> symbols;
    SymbolMatrix matrix;
    for (std::size_t i = 0; i < 15; ++i) {
        // The first index is the reel and the second the row: i = 7 gives reel 2, row 1.
        matrix[i / 3][i % 3] = &symbols[i / 3][i % 3];
    }
    const auto presenter =
        layer->add<WinlinesComponent>(ReelStrips{}, config, layer->add<engine::Sprite>(), layer->add<engine::Sprite>());
    const std::vector<WinningLineData> lines{{.lineNumber = 1, .numSymbols = 3}, {.lineNumber = 12, .numSymbols = 3}};
    presenter->reelSpinStopped(0.8s, lines, matrix, false);

    // Matches exactly one start, so a symbol played twice fails too.
    const auto at = [](double time) { return ElementsAre(DoubleNear(time, 1e-9)); };
    EXPECT_THAT(symbols[0][0].starts, at(0.2));
    EXPECT_THAT(symbols[2][0].starts, at(0.4));
    EXPECT_THAT(symbols[3][0].starts, IsEmpty());
    EXPECT_THAT(symbols[2][1].starts, at(0.425));
    EXPECT_THAT(symbols[1][2].starts, at(0.525));
    EXPECT_THAT(symbols[0][1].starts, at(0.625));
}

TEST_F(ReelPartsScenario, ARibbonIsDrawnInFromItsOwnSide)
{
    const std::vector<engine::Point> anchors{{0, 0}, {0, 0}, {100, 0}, {200, 0}, {200, 0}, {200, 0}};
    for (const bool fromLeft : {true, false}) {
        const auto ribbon = layer->add<WinLine>(anchors, fromLeft, "twizz_01", 30);
        auto& mesh = dynamic_cast<engine::Mesh&>(*ribbon->childAt(0));
        // Vertices come in pairs across the ribbon, 60 pairs here, and a strip of 120 makes 118
        // triangles. Stopping on a mismatch keeps vertex 119 below in range.
        ASSERT_EQ(mesh.numVertices(), 120);
        EXPECT_EQ(mesh.numTriangles(), 118);
        EXPECT_DOUBLE_EQ(mesh.vertex(0).position.y, -15);
        EXPECT_DOUBLE_EQ(mesh.vertex(1).position.y, 15);

        ribbon->setAnimatedFraction(0.25);
        // A quarter drawn shows a quarter of the texture: 0.75 to 1 from the left, 0 to 0.25 from
        // the right.
        EXPECT_DOUBLE_EQ(mesh.vertex(0).texCoords.x, fromLeft ? 0.75 : 0);
        EXPECT_DOUBLE_EQ(mesh.vertex(119).texCoords.x, fromLeft ? 1 : 0.25);
    }
    // Points that all coincide give a ribbon without length, which must still be built.
    EXPECT_EQ(layer->add<WinLine>(std::vector<engine::Point>(3), true, "twizz_01")->width(), 0);
}

using ReelScaleScenario = testing_support::Scenario;

TEST_F(ReelScaleScenario, TheReelsFitTheHeightUnlessTheStageIsTooNarrow)
{
    const std::pair<engine::PictureSize, double> cases[]{
        {{1366, 768}, 1.2769}, {{1024, 768}, 0.9559}, {{1152, 768}, 1.1418}, {{2048, 1536}, 0.9924}};
    for (const auto& [stage, factor] : cases) {
        game.setStageSize(stage);
        // The stage size is set before the start, and the configuration is created after it, so
        // each factor belongs to its own stage.
        game.start();
        EXPECT_NEAR(LDGameConfig().reelsScaleFactor(), factor, 1e-4) << stage.width;
    }
}

}
