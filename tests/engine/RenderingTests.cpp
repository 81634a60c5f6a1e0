/*
 * Draws small scenes and compares single pixels of the resulting picture, or the number of
 * batches, with values worked out by hand. Most scenes are made of plain coloured blocks, so that
 * a sampled colour tells which part of which texture was drawn there. The stage is black where
 * nothing is drawn, which lets the tests check clipping as well.
 */
#include "engine/display/Image.hpp"
#include "engine/display/SystemText.hpp"
#include "engine/display/TiltedSprite.hpp"
#include "tests/support/StageTest.hpp"

#include <numbers>

namespace engine {
namespace {

using testing::ElementsAre;
using testing_support::colorAt;

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr Color YELLOW = 0xFFFF00;

class RenderingTest : public testing_support::StageTest {
protected:
    explicit RenderingTest(PictureSize size = {200, 100})
        : StageTest(size)
    {
    }

    /// Opaque square blocks, row by row.
    TexturePtr blocks(const std::vector<std::vector<Color>>& rows, int side = 10)
    {
        // The first row sets the width, so there must be at least one row and the others must be
        // as long.
        Bitmap bitmap{static_cast<int>(rows.front().size()) * side, static_cast<int>(rows.size()) * side};
        for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
            // The pixel number is split into row and column, then divided by the side. In a
            // picture 30 wide with blocks of 10, pixel 345 is at x 15, y 11, which is block 1 of
            // row 1.
            const Color color = rows[i / bitmap.width / side][i % bitmap.width / side];
            // Bytes go in as red, green, blue and alpha; each cast keeps only the lowest eight
            // bits of the shifted colour.
            bitmap.pixels +=
                {static_cast<char>(color >> 16), static_cast<char>(color >> 8), static_cast<char>(color), '\xFF'};
        }
        return Texture::whole(device.gpu.createTexture(std::make_shared<Bitmap>(bitmap)));
    }

    std::vector<Color> colorsAt(const std::vector<std::pair<int, int>>& places)
    {
        // The picture is taken once for all places, so the colours returned belong to the same
        // drawing.
        const Bitmap picture = screen.picture();
        std::vector<Color> colors;
        colors.reserve(places.size());
        for (const auto& [x, y] : places) {
            colors.push_back(colorAt(picture, x, y));
        }
        return colors;
    }

    Sprite& content = stage.content();
};

TEST_F(RenderingTest, TexturesOfOneBatchKeepTheirOrderTintAndAlpha)
{
    for (const Color color : {RED, GREEN, BLUE, WHITE, YELLOW}) {
        const auto image = content.add<Image>(blocks({{color}}));
        // The child is already counted, so this is its own index times 5. Blocks 10 wide thus
        // overlap by half, and the colour at x = 7 shows whether the second lies over the first.
        image->setX(5.0 * static_cast<double>(content.numChildren() - 1));
    }
    static_cast<Image&>(*content.childAt(3)).setColor(0x204060);
    // Yellow at 0.2 over black gives 255 * 0.2 = 51, or 0x33, in red and green.
    content.childAt(4)->setAlpha(0.2);
    // An image without a texture covers the stage but must leave it black, which the sample at (2,
    // 12) checks.
    content.add<Image>()->readjustSize(200, 100);

    EXPECT_EQ(stage.paint().batches.size(), 2);
    EXPECT_THAT(colorsAt({{2, 2}, {7, 2}, {12, 2}, {17, 2}, {27, 2}, {2, 12}}),
                ElementsAre(RED, GREEN, BLUE, 0x204060, 0x333300, BLACK));
}

class BatchingTest : public RenderingTest {
protected:
    BatchingTest()
        : RenderingTest({1024, 768})
    {
    }

    void addPicture(const TexturePtr& texture, Rectangle place)
    {
        const auto image = content.add<Image>(texture);
        image->readjustSize(place.width, place.height);
        image->setPosition(place.x, place.y);

        // Translucent, so that nothing is drawn unblended in a call of its own.
        image->setAlpha(0.9);
    }
};

TEST_F(BatchingTest, RowsOfMidSizedPicturesFromTwoAtlasesShareOneCallUntilAPictureIsLarge)
{
    const TexturePtr frames = blocks({{RED}});
    const TexturePtr names = blocks({{GREEN}});
    for (int row = 0; row < 3; ++row) {
        addPicture(frames, {0, 250.0 * row, 330, 230});
        // Each name lies on top of its frame, so the two textures alternate and the order can't be
        // changed to group them.
        addPicture(names, {10, 250.0 * row + 10, 200, 40});
    }
    EXPECT_EQ(stage.paint().batches.size(), 1);

    // Sampling two textures over all of these pixels would cost a software rasteriser more than a call.
    addPicture(frames, {0, 0, 1024, 768});
    EXPECT_EQ(stage.paint().batches.size(), 2);
}

TEST_F(RenderingTest, NestedMasksCutTogetherAndLeaveNoTrace)
{
    const auto upright = content.add<Sprite>();
    upright->setMask(Rectangle{0, 0, 100, 60});
    const auto round = upright->add<Sprite>();
    round->setMask(Circle{{50, 50}, 40});
    round->add<Quad>(200, 100, RED);
    const auto turned = round->add<Quad>(400, 400, GREEN);
    turned->setPivot(200, 200);
    turned->setPosition(90, 50);
    turned->setRotation(std::numbers::pi / 4);
    // The mask turns with its node into a diamond around (90, 50) that reaches 14 * √2 ≈ 19.8
    // along the axes. The sample at (76, 38) would be inside an unturned square but is 14 + 12 =
    // 26 away, so red shows there.
    turned->setMask(Rectangle{186, 186, 28, 28});
    content.add<Quad>(200, 4, BLUE)->setY(52);

    // The last three are black for different reasons: (95, 48) is in the diamond but 45 from the
    // circle's centre, (15, 15) is outside the circle alone, and (50, 65) is below the outer
    // rectangle.
    EXPECT_THAT(colorsAt({{50, 15}, {80, 48}, {76, 38}, {95, 48}, {15, 15}, {50, 65}}),
                ElementsAre(RED, GREEN, RED, BLACK, BLACK, BLACK));
    // The strip was added last and outside the masked sprites, so a mask left in force would cut
    // it.
    EXPECT_THAT(colorsAt({{2, 53}, {50, 53}, {80, 53}, {150, 53}}), testing::Each(BLUE));
}

TEST_F(RenderingTest, AFilterRecoloursWhatIsMaskedInsideItAndNothingElse)
{
    const auto filtered = content.add<Sprite>();
    // Red becomes green, and blue is raised by 0x40.
    filtered->setColorFilter({{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0x40, 0, 0, 0, 1, 0}});
    filtered->add<Image>(blocks({{RED}}, 40))->setMask(Circle{{20, 20}, 15});
    const auto faint = filtered->add<Quad>(10, 10, RED);
    faint->setX(50);
    faint->setAlpha(0.2);
    content.add<Quad>(10, 10, RED)->setX(70);

    // The blue offset must not light up pixels where nothing was drawn, hence black at (2, 2). The
    // faint quad is recoloured first and then weakened: 0xFF becomes 0x33 and 0x40 becomes 0x0D.
    EXPECT_THAT(colorsAt({{20, 20}, {2, 2}, {55, 5}, {75, 5}}), ElementsAre(0x00FF40, BLACK, 0x00330D, RED));
}

TEST_F(RenderingTest, ANineSliceKeepsItsCapsWhateverItsSize)
{
    const auto panel = content.add<Image>(blocks({{RED, GREEN, RED}, {BLUE, WHITE, BLUE}, {RED, GREEN, YELLOW}}));
    panel->setScale9Grid(Rectangle{10, 10, 10, 10});
    panel->setSize(120, 80);
    // The caps stay 10 wide, so at this size the right one starts at x = 110 and the bottom one at
    // y = 70.
    EXPECT_THAT(colorsAt({{8, 8}, {18, 8}, {8, 18}, {18, 18}, {111, 71}, {121, 71}}),
                ElementsAre(RED, GREEN, BLUE, WHITE, YELLOW, BLACK));

    // Two caps of 10 don't fit into 10, so each shrinks to 5 and the middle disappears.
    panel->setSize(10, 10);
    EXPECT_THAT(colorsAt({{2, 2}, {7, 7}, {11, 7}}), ElementsAre(RED, YELLOW, BLACK));

    // Without a left cap the first two blocks stretch together.
    panel->setScale9Grid(Rectangle{0, 10, 20, 10});
    panel->setSize(110, 80);
    // The right cap keeps 10 of the 110, and the two stretched blocks share the other 100, so red
    // changes to green at x = 50.
    EXPECT_THAT(colorsAt({{40, 2}, {60, 2}, {105, 2}}), ElementsAre(RED, GREEN, RED));
}

TEST_F(RenderingTest, ATiltedPictureNarrowsAndItsFarHalfIsShorter)
{
    const auto tilted = content.add<TiltedSprite>();
    tilted->add<Image>(blocks({{RED}, {GREEN}}, 50))->setSize(100, 200);
    tilted->setPosition(50, 0);
    tilted->setRotationX(1);

    const Bitmap picture = screen.picture();
    std::map<Color, int> heights;
    // Column 100 is the middle of the tilted picture, so counting its rows by colour measures the
    // drawn height of each half.
    for (int y = 0; y < picture.height; ++y) {
        ++heights[colorAt(picture, 100, y)];
    }
    EXPECT_GT(heights[RED], heights[GREEN] * 3 / 2);
    EXPECT_GT(heights[GREEN], 0);
    // Near the top edge the picture still reaches x = 54; further down it has narrowed and left
    // that place black.
    EXPECT_THAT(colorsAt({{54, 1}, {54, 40}}), ElementsAre(RED, BLACK));
}

TEST_F(RenderingTest, PicturesAndTextComeBackAfterTheContextIsLost)
{
    content.add<Image>(blocks({{RED, GREEN}}));
    const std::string withoutText = screen.picture().pixels;
    content.add<SystemText>(200, 100, "Привет ☃", TextFormat{.size = 30, .color = WHITE});
    const std::string before = screen.picture().pixels;
    device.gpu.loseContext();

    // Without this check, text that was never drawn would pass the comparison below. Comparing
    // inside EXPECT_TRUE also keeps the raw pixels out of a failure message.
    EXPECT_TRUE(before != withoutText);
    EXPECT_TRUE(screen.picture().pixels == before);
}

}
}
