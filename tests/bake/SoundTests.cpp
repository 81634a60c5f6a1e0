#include "tools/bake/sounds/Score.hpp"
#include "tools/bake/sounds/Sound.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace bake {
namespace {

using testing::FieldsAre;

Audio render(const std::string& attributes, const std::string& voices)
{
    Orchestra orchestra(BAKE_SOUND_FONT);
    return renderSound(parseXml("<sound name='A' " + attributes + ">" + voices + "</sound>", "a"), orchestra);
}

TEST(BakeSounds, ScoresHaveChordsRestsAccentsAndSwing)
{
    const Element part = parseXml(
        "<part instrument='harp' step='100' hold='1' swing='.5' transpose='12'>C4+Bb3! F#4? | - A0:2</part>", "a");
    EXPECT_THAT(readScore(part).notes, testing::ElementsAre(FieldsAre(0, 150, 72, 122), FieldsAre(0, 150, 70, 122),
                                                            FieldsAre(150, 200, 78, 62), FieldsAre(350, 550, 33, 96)));
}

TEST(BakeSounds, ClipsAreTrimmedEvenlyLoudAndUnclipped)
{
    const Audio soft = render("length='9000'", "<part instrument='flute' at='500' gain='.01'>C5?:4</part>");
    const Audio loud = render("length='9000'", "<part instrument='brass' gain='50'>C4+E4+G4!:4</part>");
    EXPECT_NEAR(soft.loudness(), loud.loudness(), 0.01);
    EXPECT_LT(soft.frames.size(), framesIn(2000));
    EXPECT_GT(Audio{std::vector(soft.frames.begin(), soft.frames.begin() + framesIn(30))}.peak(), 0.001);
    EXPECT_EQ(soft.frames.back()[0], 0);

    const Audio click = render("length='100' level='20'", "<noise time='5' pitch='3000'/>");
    EXPECT_NEAR(click.peak(), 0.89, 0.01);
    EXPECT_EQ(click.toWav().size(), 44 + 4 * click.frames.size());
}

TEST(BakeSounds, WhatRingsOverALoopsEndGoesOnAtItsStart)
{
    const Audio loop = render("length='1000' loop='true' echo='0'",
                              "<tone at='800' time='400' pitch='101' volume='0:0, 50%:1, 100%:0'/>");
    ASSERT_EQ(loop.frames.size(), framesIn(1000));
    EXPECT_GT(std::abs(loop.frames.back()[0]), 0.1);
    EXPECT_NEAR(loop.frames.front()[0], loop.frames.back()[0], 0.01);
}

}
}
