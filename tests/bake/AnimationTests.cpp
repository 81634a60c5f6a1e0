/*
 * Bakes small animations, reads the files back and plays them as a client would. The results are
 * compared with numbers worked out by hand, or with the poses that the source layers give at the
 * same time. A last test looks at the easing curves alone, without baking.
 */
#include "tests/bake/AmfReader.hpp"
#include "tests/bake/BakeFixture.hpp"
#include "tools/bake/animations/Keys.hpp"
#include "tools/bake/support/Angles.hpp"

#include <fmt/core.h>

namespace bake {
namespace {

/// Follows one baked layer the way the client does: along `next`, from wherever it stands.
class Playhead {
public:
    explicit Playhead(const AmfValue& layer)
        : _keys(layer["frames"].items)
        , _key(_keys.front())
    {
    }

    // Moves on to the key whose span holds the time, its start included and its end not, and
    // extrapolates from there. An earlier time is reached by going on round the ring.
    Pose seek(double time)
    {
        const auto holds = [&] { return time >= key()["t"].number && time < key()["next"]["t"].number; };
        // One round is the limit, so a time that no key covers fails the test instead of looping
        // forever.
        for (size_t moves = 0; moves < _keys.size() && !holds(); ++moves) {
            _key = &key()["next"];
        }
        EXPECT_TRUE(holds()) << time;

        Pose pose{.visible = key()["v"].number != 0, .picture = key()["f"]["name"].text};
        size_t property = 0;
        // The names must stand in the order of the pose's properties. Each "d" member is a change
        // per millisecond, so it is multiplied by the time since the key.
        for (const std::string name : {"x", "y", "sx", "sy", "r", "a"}) {
            pose.values[property++] = key()[name].number + key()["d" + name].number * (time - key()["t"].number);
        }
        return pose;
    }

    const AmfValue& key() const { return *_key; }

private:
    std::vector<const AmfValue*> _keys;
    const AmfValue* _key;
};

class BakeAnimations : public BakeFixture {
protected:
    // The returned value belongs to the reader and is valid only until the next call, which
    // replaces that reader.
    const AmfValue& bakeFile(const std::string& animations)
    {
        // Gives two pictures of equal height, "a" 40 wide and "b" 60 wide, so that a switch
        // between them shows in the keys.
        writeSource("pictures/common/a.svg", R"(<for name="a b" width="40 60">
            <picture name="{name}" w="{width}" h="20"><circle r="9"/></picture></for>)");
        writeSource("animations/a.xml", "<file name='wave'>" + animations + "</file>");
        bake();
        const AmfValue* file = _reader.emplace(inflated(asset("animations/wave.bin"))).read();
        EXPECT_TRUE(_reader->isAtEnd());
        return *file;
    }

private:
    std::optional<AmfReader> _reader;
};

TEST_F(BakeAnimations, KeysFormOneRingThatClosesAtTheLength)
{
    const AmfValue& file = bakeFile(R"(
        <animation name="idle" length="1" still="true"><layer picture="b"/></animation>
        <animation name="slide" length="20000"><layer picture="0:a, 50%:b" pivot="1 .25" x="0:0, 100%:-500"/></animation>)");

    ASSERT_EQ(file.items.size(), 2U);
    EXPECT_EQ((*file.items[0])["addToJuggler"].number, 0);
    const AmfValue& slide = *file.items[1];
    EXPECT_EQ(slide["name"].text, "slide");
    EXPECT_EQ(slide["addToJuggler"].number, 1);
    EXPECT_EQ(slide["maxTime"].number, 20000);

    const AmfValue& layer = *slide["layers"].items.at(0);
    EXPECT_EQ(layer["textures"].items.at(1)->text, "b");
    const auto& keys = layer["frames"].items;
    ASSERT_EQ(keys.size(), 3U);
    for (size_t index = 0; index < keys.size(); ++index) {
        // Compares addresses, not contents. This works because the reader resolves a reference to
        // the very object it read before.
        EXPECT_EQ(&(*keys[index])["next"], keys[(index + 1) % keys.size()]);
        EXPECT_EQ((*keys[index])["t"].number, index * 10000);
    }
    EXPECT_EQ((*keys[1])["f"]["width"].number, 60);
    // The pivot is a share of the picture's size: 1 × 60 across and 0.25 × 20 down.
    EXPECT_EQ((*keys[1])["px"].number, 60);
    EXPECT_EQ((*keys[1])["py"].number, 5);
}

TEST_F(BakeAnimations, PlaybackShowsThePosesWorkedOutByHand)
{
    const AmfValue& file = bakeFile(R"(<animation length="1000">
        <g x="100" rotate="90" scale="2" opacity=".5" to="900">
            <layer picture="a" delay="100" period="400" x="0:0, 50%:40 in, 100%:0 step" rotate="0:0, 100%:40"/>
        </g></animation>)");
    Playhead playhead(*(*file.items.at(0))["layers"].items.at(0));

    // A quarter into its second period the layer has gone a quarter of 40 units, which the group turns and doubles.
    const Values expected = {100, 20, 2, 2, radians(100), 0.5};
    // 600 less the delay of 100 is one period of 400 and 100 more. That is halfway to the key at
    // 50%, where the ease has covered a quarter, 10 units. Doubled and turned by 90 degrees they
    // become 20 along y, and the layer's own 10 degrees bring the rotation to 100.
    const Pose pose = playhead.seek(600);
    for (int property = 0; property < PROPERTY_COUNT; ++property) {
        EXPECT_NEAR(pose.values[property], expected[property], TOLERANCES[property]) << property;
    }
    // The group ends at 900, and the end itself no longer belongs to it.
    EXPECT_FALSE(playhead.seek(900).visible);
    // The step holds 40 units, doubled to 80, until the period ends at 500, where the next one
    // begins again at 0.
    EXPECT_NEAR(playhead.seek(499.9).values[Y], 80, 0.3);
    EXPECT_NEAR(playhead.seek(500).values[Y], 0, 0.3);
}

TEST_F(BakeAnimations, PlaybackStaysWithTheSourceOverSeveralLoops)
{
    const std::string source = R"(<animation length="1500">
        <g rotate="0:0, 100%:360 backInOut" scaleX="-1">
            <layer picture="0:a, 700:b" x="0:-200, 900:150 bounceOut" scale="0:0, 600:1 elasticOut" rotate="0:0, 300:50"/>
            <layer picture="b" period="330" from="40" y="0:0, 100%:90 cubicIn" opacity="0:1, 70%:0 out"/>
        </g></animation>)";
    const AmfValue& baked = *bakeFile(source).items.at(0);
    const std::vector<Layer> layers = Layer::allOf(parseXml(source, "source"));

    for (size_t index = 0; index < layers.size(); ++index) {
        const AmfValue& layer = *baked["layers"].items.at(index);
        // Matching the source is not enough, as a key for every millisecond would do that too. The
        // curves have to be followed with few keys.
        EXPECT_LT(layer["frames"].items.size(), 150U);
        Playhead playhead(layer);
        // Four loops with one playhead, so it must cross the seam of the ring. As 7 does not
        // divide 1500, each loop samples other times: the second begins at 5, the third at 3.
        for (int clock = 0; clock < 6000; clock += 7) {
            const Pose wanted = layers[index].poseAt(clock % 1500);
            const Pose shown = playhead.seek(clock % 1500);
            ASSERT_EQ(shown.visible, wanted.visible) << clock;
            ASSERT_EQ(shown.picture, wanted.picture) << clock;
            // While a layer is hidden its values are not compared, only its visibility and
            // picture.
            for (int property = 0; wanted.visible && property < PROPERTY_COUNT; ++property) {
                ASSERT_NEAR(shown.values[property], wanted.values[property], TOLERANCES[property] * 1.01) << clock;
            }
        }
    }
}

TEST(BakeEases, AllRunFromTheOneKeyToTheNextWithoutAJump)
{
    for (const std::string family : {"sine", "quad", "cubic", "back", "elastic", "bounce"}) {
        for (const std::string side : {"In", "Out", "InOut"}) {
            const Track track(fmt::format("0:0, 1000:1 {}{}", family, side), 1000);
            for (int time = 0; time <= 1000; ++time) {
                // A linear ease would move by 0.001 in each step, so the limit leaves room for
                // steep curves but not for a jump. The first step begins before the first key.
                ASSERT_NEAR(track.at(time), track.at(time - 1), 0.02) << family << side << " at " << time;
            }
        }
    }
}

}
}
