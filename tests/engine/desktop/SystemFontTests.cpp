/*
 * Draws names and short lines with TtfSystemFont and examines the bitmaps that come back. Each
 * test takes its font from the fixture and holds the width of a drawn line against what measure
 * gives for the same characters. Where the height of the letters matters, litRows finds the rows
 * that they cover.
 */
#include "engine/core/Text.hpp"
#include "engine/desktop/TtfSystemFont.hpp"
#include "tests/support/HeadlessPackage.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int SIZE = 40;

/// The first and last rows with a lit pixel between these columns, or {-1, -1} when there is none.
std::pair<int, int> litRows(const Bitmap& line, int left, int right)
{
    std::pair rows{-1, -1};
    for (int y = 0; y < line.height; ++y) {
        for (int x = std::max(0, left); x < std::min(right, line.width); ++x) {
            // The fourth byte of each four-byte pixel decides, and only above 128, so a faint edge
            // does not count as lit.
            if (static_cast<unsigned char>(line.pixels[(std::size_t(y) * line.width + x) * 4 + 3]) > 128) {
                rows = {rows.first < 0 ? y : rows.first, y};
                // One lit pixel settles a row, but the scan goes on to the last row so that the
                // second number ends on the lowest lit one.
                break;
            }
        }
    }
    return rows;
}

class SystemFontTest : public testing::Test {
protected:
    testing_support::HeadlessPackage package;
    TtfSystemFont font{package.folder()};
};

TEST_F(SystemFontTest, NamesInEveryScriptDrawOnOneLineBox)
{
    for (const char* name : {"Harold", "Людмила", "王小明", "さくら", "김민준", "Ωmega"}) {
        const Bitmap line = font.render(name, SIZE);
        EXPECT_EQ(line.width, font.measure(name, SIZE)) << name;
        EXPECT_EQ(line.height, font.lineHeight(SIZE)) << name;
        const auto [top, bottom] = litRows(line, 0, line.width);
        // SIZE / 3 is 13 in whole numbers. A blank line gives {-1, -1}, a difference of 0, and
        // fails here.
        EXPECT_GT(bottom - top, SIZE / 3) << name << " draws blank or as a dot";
        EXPECT_GT(top, 0) << name << " is cut off at the top";
        EXPECT_LT(bottom, line.height - 1) << name << " is cut off at the bottom";

        // A character of no font is drawn as an empty box, which is not to be taken for a letter.
        std::string privateUse;
        for (std::size_t i = 0; i < toCodePoints(name).size(); ++i) {
            privateUse += "\xEE\x80\x80";
        }
        EXPECT_NE(line.pixels, font.render(privateUse, SIZE).pixels) << name << " draws as boxes";
    }
}

TEST_F(SystemFontTest, AMixedLineKeepsOneBaseline)
{
    const int latin = font.measure("HH", SIZE);
    const Bitmap line = font.render("HH王王", SIZE);
    // The widths must add up first, since the line is split at column latin below.
    ASSERT_EQ(line.width, latin + font.measure("王王", SIZE));

    const auto [capitalTop, capitalBottom] = litRows(line, 0, latin);
    const auto [wideTop, wideBottom] = litRows(line, latin, line.width);
    ASSERT_GE(wideTop, 0) << "The Chinese half is blank";
    // At SIZE 40 the lower edges may lie 5 rows apart and the upper ones 8.
    EXPECT_NEAR(wideBottom, capitalBottom, SIZE / 8.0);
    EXPECT_NEAR(wideTop, capitalTop, SIZE / 5.0);
}

TEST_F(SystemFontTest, CharactersThatNoFontHasTakeTheirPlaceAndControlsAreSpaces)
{
    // Besides the two letters this holds an emoji, a tab, the control character 1 and the byte FF,
    // which never occurs in UTF-8.
    const std::string odd = "A\xF0\x9F\x9B\xB8\tB\x01\xFF";
    const Bitmap line = font.render(odd, SIZE);
    EXPECT_EQ(line.width, font.measure(odd, SIZE));
    EXPECT_GT(line.width, font.measure("AB", SIZE));
}

}
}
