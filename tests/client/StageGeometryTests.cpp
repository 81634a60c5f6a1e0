/*
 * Checks how the size of a stage sets the shared scale and shape flags of `GameArea`. Constructing
 * a `Stage` is what updates them, so each case builds one and then reads the static getters while
 * it is alive.
 */
#include "engine/display/Stage.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/LoopTest.hpp"

#include <gmock/gmock.h>

namespace reelhaven {
namespace {

struct StageGeometry : testing_support::LoopTest {
    testing_support::HeadlessRuntime device;
};

TEST_F(StageGeometry, TheScaleFollowsTheHeightAndTheShapeIsComparedExactly)
{
    struct Case {
        int width;
        int height;
        double scale;
        bool is4to3;
        bool extraWide;
    };
    // The scale is the height over 768, rounded to two decimals: 1080 / 768 = 1.40625 gives 1.41.
    // The width decides only the shape. Extra wide starts at exactly 2:1, so 2000x1000 qualifies
    // and 1999x1000 does not.
    constexpr Case CASES[]{
        {1024, 768, 1.00, true, false},   {1536, 1152, 1.50, true, false}, {1280, 960, 1.25, true, false},
        {1024, 1024, 1.33, false, false}, {1280, 800, 1.04, false, false}, {1920, 1080, 1.41, false, false},
        {1280, 720, 0.94, false, false},  {2000, 1000, 1.30, false, true}, {1999, 1000, 1.30, false, false},
        {2400, 1200, 1.56, false, true},  {2048, 1536, 2.00, true, false},
    };
    for (const Case& expected : CASES) {
        const engine::Stage stage(expected.width, expected.height, device.gpu, device.systemFont, device.keyboard);
        const std::string size = std::to_string(expected.width) + "x" + std::to_string(expected.height);
        EXPECT_DOUBLE_EQ(GameArea::scaleX(), expected.scale) << size;
        EXPECT_EQ(GameArea::scaleY(), GameArea::scaleX()) << size;
        EXPECT_EQ(GameArea::is4to3AspectRatio(), expected.is4to3) << size;
        EXPECT_EQ(GameArea::isExtraWideScreen(), expected.extraWide) << size;
    }
}

}
}
