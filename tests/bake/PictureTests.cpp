/*
 * Bakes small picture and sound sources and checks what comes out: the regions listed in XML, the
 * pixels of the atlas and its PNG, and which files a second bake rewrites. Tests on the fixture
 * write their sources first, then bake, then read the assets. The template test needs no bake: it
 * expands elements in memory and compares them as one line of text.
 */
#include "tests/bake/BakeFixture.hpp"
#include "tools/bake/source/Templates.hpp"

#include <png.h>

namespace bake {
namespace {

class BakePictures : public BakeFixture {
protected:
    // Parses the file anew on each call, so it sees the latest bake. The loop's reference to
    // children keeps the whole parsed temporary alive, and the match is returned as a copy because
    // that tree is gone afterwards.
    Element region(const std::string& name) const
    {
        for (const Element& each : parseXml(asset("dataFormat/hall.xml"), "hall.xml").children) {
            if (each.get("name") == name) {
                return each;
            }
        }
        throw std::runtime_error("no region " + name);
    }

    static int whole(const Element& element, std::string_view name) { return static_cast<int>(element.number(name)); }
};

TEST(BakeTemplates, UnfoldLoopsTablesAndComponents)
{
    // Box is called below with size 3+1=4, so half falls back to 4/2=2, and the shared unit makes
    // the box 4*10=40.
    const Templates templates({parseXml(R"(<a>
        <let unit="10"/>
        <component tag="Box" size="?" half="{size/2}"><box size="{size*unit}" half="{half}"><children/></box></component>
    </a>)",
                                        "shared")});
    // The table row sets size to 3, and the child seen still reads that 3, not Box's own 4, as
    // children are expanded in the caller's scope. In the loop, 8 is even but has index 0, 9 is
    // odd, and 10 passes with index 2.
    const Element source = parseXml(R"(<a>
        <table>
            word      | size
            two words | 3
            <Box size="{size+1}" x="{-2*(1+2)}"><seen size="{size}">{word}</seen></Box>
        </table>
        <for i="8..10" tone="#000 #888 #fff">
            <if test="{i%2==0 and index>0}"><dot name="n{pad(i,3)}" fill="{i>9 ? mix(tone,#f00,1) : 'none'}"/></if>
        </for>
    </a>)",
                                    "source");

    EXPECT_EQ((Element{.tag = "a", .children = templates.expand(source)}.recipe()),
              R"(<a><g x="-6"><box size="40" half="2"><seen size="3">two words</></></>)"
              R"(<dot name="n010" fill="#ff0000"></></>)");
}

TEST_F(BakePictures, RegionsAreTrimmedExtrudedAndPremultiplied)
{
    writeSource("pictures/hall/a.svg", R"(
        <picture name="glass" w="40" h="30"><rect x="10" y="6" width="8" height="4" fill="#ff000080"/></picture>
        <picture name="wall" w="6" h="6"><rect width="6" height="6" fill="#00f"/></picture>
        <picture name="nothing" w="5" h="7" blank="true"/>)");
    bake();

    const Element glass = region("glass");
    // The rectangle covers 8 by 4 pixels at 10, 6. One clear pixel on each side makes that 10 by 6
    // at 9, 5, while the frame keeps the picture's full size.
    EXPECT_THAT(glass.recipe(),
                testing::EndsWith(R"(width="10" height="6" left="9" top="5" frameWidth="40" frameHeight="30"></>)"));
    EXPECT_EQ(region("nothing").get("frameHeight"), "7");

    const Bytes texture = asset("textures/hall.atf");
    // The header is twelve bytes: this mark, the width at 4 and the height at 8. The inflated rest
    // must hold exactly four bytes per pixel, or the lookups below could run past its end.
    ASSERT_EQ(texture.substr(0, 4), "RHTX");
    const size_t width = readLittleEndian(texture, 4);
    const Bytes premultiplied = inflated(texture.substr(12));
    ASSERT_EQ(premultiplied.size(), width * readLittleEndian(texture, 8) * 4);

    const Bytes file = asset("textures/hall.png");
    png_image png{.version = PNG_IMAGE_VERSION};
    Bytes straight(premultiplied.size(), '\0');
    ASSERT_TRUE(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    ASSERT_EQ(PNG_IMAGE_SIZE(png), straight.size());
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, straight.data(), 0, nullptr));

    // Bytes stored red first read as a number with alpha on top. Positions count from the region's
    // corner, so -1 reaches the pixel before it, which must still lie inside the texture.
    const auto abgr = [&](const Bytes& pixels, const Element& of, int x, int y) {
        return readLittleEndian(pixels, ((whole(of, "y") + y) * width + whole(of, "x") + x) * 4);
    };
    EXPECT_EQ(abgr(premultiplied, glass, 0, 0), 0U);
    // Red 255 at alpha 128 is stored as 255*128/255=128, or 0x80, in the atlas, while the PNG
    // keeps red at 0xFF.
    EXPECT_EQ(abgr(premultiplied, glass, 1, 1), 0x80000080);
    EXPECT_EQ(abgr(straight, glass, 1, 1), 0x800000FF);

    const Element wall = region("wall");
    EXPECT_TRUE(wall.flag("opaque"));
    // An opaque picture has its border colour repeated outside the region, so that sampling at the
    // edge blends blue with blue.
    EXPECT_EQ(abgr(premultiplied, wall, -1, -1), 0xFFFF0000);
    EXPECT_EQ(abgr(premultiplied, wall, 6, 6), 0xFFFF0000);
}

TEST_F(BakePictures, LongTextIsWholeCentredAndFitted)
{
    writeSource("pictures/hall/a.svg", R"(<picture name="line" w="600" h="100">
        <text size="60" x="300" y="50" fit="500">HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH</text></picture>)");
    bake();

    const Element line = region("line");
    // Centred on 300 and fitted to 500, the line starts at 300-500/2=50.
    EXPECT_NEAR(line.number("width"), 500, 4);
    EXPECT_NEAR(line.number("left"), 50, 2);
    EXPECT_NEAR(line.number("top") + line.number("height") / 2, 50, 1);
}

// Each case bakes one drawing twice, such as fitted0 and whole0, and the two files must match byte
// for byte. If the measured bounds were too small for a stroke, arc, turn or skew, the fitted
// shadow would be cut and the bytes would differ.
TEST_F(BakePictures, FiltersCutNothingOff)
{
    // A style makes a tag unmeasurable, so its filter covers the whole picture.
    writeSource("pictures/standalone/a.svg", R"svg(
        <component tag="Case"><for name="fitted whole">
            <picture name="{name}{case}" w="300" h="300">
                <if test="{name=='fitted'}"><g x="150" y="150" filter="shadow(4, 9)"><children/></g></if>
                <if test="{name=='whole'}"><g x="150" y="150" filter="shadow(4, 9)" style=""><children/></g></if>
            </picture>
        </for></component>
        <let case="0"/><Case><g stroke="#fff" stroke-width="30"><path d="M-40 0h80"/></g></Case>
        <let case="1"/><Case><path d="M0 0a50 50 0 1 1 5 5zm-9-9q-30 60-40 0t-60-.5"/></Case>
        <let case="2"/><Case><g rotate="45" scale="3 -1"><rect width="30" height="9" filter="glow(8)"/></g></Case>
        <let case="3"/><Case><text size="30" anchor="end" arc="60" font="display">WWWW</text></Case>
        <let case="4"/><Case><icon name="dot" size="50" transform="skewX(60)"/><circle r="9%"/></Case>)svg");
    bake();

    for (const std::string number : {"0", "1", "2", "3", "4"}) {
        EXPECT_TRUE(asset("fitted" + number + ".png") == asset("whole" + number + ".png")) << number;
    }
}

TEST_F(BakePictures, BakesAreRepeatableAndFollowTheSources)
{
    const auto paintWith = [&](const std::string& colour) {
        writeSource("shared/paints.svg",
                    "<defs><linearGradient id='skin'><stop stop-color='" + colour + "'/></linearGradient></defs>");
    };
    paintWith("#f00");
    writeSource("pictures/hall/a.svg", R"(<picture name="ball" w="9" h="9"><circle r="9" fill="@skin"/></picture>)");
    writeSource("pictures/standalone/a.svg", R"(<picture name="poster" w="9" h="9"><copy of="ball"/></picture>)");
    writeSource("pictures/cave/a.svg", R"svg(<picture name="dot" w="40" h="40">
        <icon name="dot" size="60" filter="grain() shadow()"/><text size="30" x="20" y="20">Я</text></picture>)svg");
    writeSource("sounds/a.xml", R"(<sound name="Ding" length="300">
        <part instrument="marimba">C5</part><noise time="200" pitch="900"/></sound>)");
    bake();

    bakeAssets(settings("other cache"), root / "again");
    for (const Path& file : filesUnder(root / "assets")) {
        EXPECT_TRUE(readFile(file) == readFile(root / "again" / file.lexically_relative(root / "assets"))) << file;
    }

    // The poster depends on the paint only through the ball it copies, and the cave does not use
    // the paint. So a new colour must change both hall and poster, while the cave's unchanged file
    // time shows that it was not written again.
    const Bytes hall = asset("textures/hall.atf");
    const Bytes poster = asset("poster.png");
    const auto caveTime = std::filesystem::last_write_time(root / "assets/textures/cave.atf");
    paintWith("#0f0");
    std::filesystem::remove(root / "art/sounds/a.xml");
    bake();
    EXPECT_NE(asset("textures/hall.atf"), hall);
    EXPECT_NE(asset("poster.png"), poster);
    EXPECT_EQ(std::filesystem::last_write_time(root / "assets/textures/cave.atf"), caveTime);
    EXPECT_FALSE(std::filesystem::exists(root / "assets/sounds/Ding.wav"));
}

}
}
