/*
 * Checks sounds in two ways. The first tests render short XML scores in memory and look at their
 * notes, loudness, peaks and loop seams. The last two read the finished WAV files that lie beside
 * the test program, so those must be baked before it runs. Both kinds of test measure the same
 * Audio frames, with levels turned into decibels where ratios matter.
 */
#include "tools/bake/sounds/Score.hpp"
#include "tools/bake/sounds/Sound.hpp"
#include "tools/bake/support/Files.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace bake {
namespace {

using testing::FieldsAre;

Audio render(const std::string& attributes, const std::string& voices)
{
    Orchestra orchestra(BAKE_SOUND_FONT);
    return renderSound(parseXml("<sound name='A' " + attributes + ">" + voices + "</sound>", "a"), orchestra);
}

double decibels(double level)
{
    return 20 * std::log10(level);
}

TEST(BakeSounds, ScoresHaveChordsRestsAccentsAndSwing)
{
    // Swing .5 makes steps of 100 alternate between 150 and 50. The chord takes 0 to 150, F# 150
    // to 200, the rest 200 to 350, and A0, two steps long, 50+150 up to 550. The bar line takes no
    // time. C4 is 60, and the transposition makes it 72. An accent after a chord counts for all
    // its notes.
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
    // The given length of 9000 is an upper bound: silence is cut away at the end, and also the 500
    // ms before the first note, so the first 30 ms are already audible.
    EXPECT_LT(soft.frames.size(), framesIn(2000));
    EXPECT_GT(Audio{std::vector(soft.frames.begin(), soft.frames.begin() + framesIn(30))}.peak(), 0.001);
    EXPECT_EQ(soft.frames.back()[0], 0);

    const Audio click = render("length='100' level='20'", "<noise time='5' pitch='3000'/>");
    // Level 20 asks for far more than fits, so the peak stops at the ceiling of -1 dB, which is
    // about 0.89. In the WAV each frame takes two channels of two bytes.
    EXPECT_NEAR(click.peak(), 0.89, 0.01);
    EXPECT_EQ(click.toWav().size(), 44 + 4 * click.frames.size());
}

TEST(BakeSounds, ASharpAttackDoesNotKeepTheRestQuiet)
{
    // The tick stands higher above the hum than the ceiling leaves room for.
    const Audio ticked = render("length='1000' echo='0'",
                                "<tone time='1000' pitch='440' volume='1'/><noise time='4' pitch='4000' gain='.5'/>");
    // Reaching the usual -14 dB under the ceiling means that just the tick is held down. Scaling
    // the whole clip to fit the tick would leave the hum too quiet.
    EXPECT_NEAR(decibels(ticked.loudness()), -14, 0.1);
    EXPECT_LE(ticked.peak(), 0.8913);
}

TEST(BakeSounds, WhatRingsOverALoopsEndGoesOnAtItsStart)
{
    // The tone runs from 800 to 1200 and is loudest halfway, at 1000, right on the seam. Its
    // second half has to be mixed in at the start of the loop, or the sound would break off at
    // full volume.
    const Audio loop = render("length='1000' loop='true' echo='0'",
                              "<tone at='800' time='400' pitch='101' volume='0:0, 50%:1, 100%:0'/>");
    ASSERT_EQ(loop.frames.size(), framesIn(1000));
    EXPECT_GT(std::abs(loop.frames.back()[0]), 0.1);
    EXPECT_NEAR(loop.frames.front()[0], loop.frames.back()[0], 0.01);

    // The limiter's hold on a tick just before the end lasts into the start.
    const Audio ticking = render("length='1000' loop='true' echo='0'",
                                 "<tone time='1000' pitch='1000' volume='1'/><noise at='985' time='4' pitch='4000'/>");
    const auto level = [&](size_t first) {
        return Audio{std::vector(ticking.frames.begin() + first, ticking.frames.begin() + first + framesIn(5))}
            .loudness();
    };
    // Both windows lie after the tick, which ends at 989: one is the last 5 ms of the loop, the
    // other its first 5 ms. If the limiter started afresh at the seam, the level would jump there.
    EXPECT_NEAR(decibels(level(0) / level(framesIn(995))), 0, 2);
}

/// The clips that the build baked from the art, beside this program, by name.
std::map<std::string, Audio> bakedClips()
{
    constexpr size_t HEADER_SIZE = 44;
    std::map<std::string, Audio> clips;
    // The link leads to the running program itself, so the clips are found whatever the working
    // directory is.
    for (const Path& file :
         filesUnder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/sounds")) {
        const Bytes bytes = readFile(file);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << file;
        Audio& clip = clips[file.stem().string()];
        for (size_t at = HEADER_SIZE; at + 4 <= bytes.size(); at += 4) {
            const auto sample = [&](size_t offset) {
                // The bytes are made unsigned first, so that a low byte above 127 does not spread
                // its sign over the high one. The 16-bit cast then restores the sign: 00 80
                // becomes -32768, or -1.
                const auto low = static_cast<uint8_t>(bytes[offset]);
                const auto high = static_cast<uint8_t>(bytes[offset + 1]);
                return static_cast<float>(static_cast<int16_t>(high << 8 | low)) / 32768;
            };
            clip.frames.push_back({sample(at), sample(at + 2)});
        }
    }
    return clips;
}

/// The clips that the game plays over and over, and how long each must last at least.
const std::map<std::string, double> LOOPS = {{"LobbyMusic", 30000},
                                             {"ReelsSpinLoop", 1000},
                                             {"ReelhavenRevealDecisionLoop", 1000},
                                             {"CavernQuestBonusBoulderFire", 1000},
                                             {"GummyFallBonusBallRattleLoop", 1000}};

TEST(BakedSounds, AreUnclippedTrimmedAndEvenlyLoudWithinAFamily)
{
    const std::map<std::string, Audio> clips = bakedClips();
    // Stops here if clips are missing, as an empty folder would pass the loops below unchecked.
    // Adding or removing a clip means changing this number.
    ASSERT_EQ(clips.size(), 100U);

    // A family is the clips whose names differ only in their number, such as the ten win lines.
    std::map<std::string, std::pair<double, double>> families;
    for (const auto& [name, clip] : clips) {
        const double loudness = decibels(clip.loudness());
        EXPECT_LE(decibels(clip.peak()), -0.99) << name;
        EXPECT_THAT(loudness, testing::AllOf(testing::Ge(-22), testing::Le(-10))) << name;
        // Cutting the digits off the end gives the family, so Line1 and Line10 both become Line.
        // The first clip of a family sets both bounds to its own loudness, and later ones widen
        // them, as try_emplace leaves an existing pair alone.
        auto& [softest, loudest] =
            families.try_emplace(name.substr(0, name.find_last_not_of("0123456789") + 1), loudness, loudness)
                .first->second;
        softest = std::min(softest, loudness);
        loudest = std::max(loudest, loudness);

        if (LOOPS.contains(name)) {
            continue;
        }
        const auto isHeard = [](const Audio::Frame& frame) {
            return std::max(std::abs(frame[0]), std::abs(frame[1])) > 0.003;
        };
        const auto first = std::find_if(clip.frames.begin(), clip.frames.end(), isHeard);
        const auto last = std::find_if(clip.frames.rbegin(), clip.frames.rend(), isHeard);
        EXPECT_LT(millisecondsIn(first - clip.frames.begin()), 20) << name;
        EXPECT_LT(millisecondsIn(last - clip.frames.rbegin()), 300) << name;
        // A click or a bounce is over at once, and nothing but the music goes on for long.
        const bool isShort = name.find("Click") != std::string::npos || name.find("Bounce") != std::string::npos;
        EXPECT_LT(millisecondsIn(clip.frames.size()), isShort ? 600 : 10000) << name;
    }
    for (const auto& [family, loudness] : families) {
        EXPECT_LT(loudness.second - loudness.first, 2) << family;
    }
}

TEST(BakedSounds, LoopsJoinWithoutAClick)
{
    const std::map<std::string, Audio> clips = bakedClips();
    for (const auto& [name, shortest] : LOOPS) {
        const std::vector<Audio::Frame>& frames = clips.at(name).frames;
        EXPECT_GE(millisecondsIn(frames.size()), shortest) << name;
        // The step from the last frame to the first is no larger than the steps on either side of it.
        const auto step = [&](size_t index, size_t side) {
            return std::abs(frames[(index + 1) % frames.size()][side] - frames[index % frames.size()][side]);
        };
        const size_t seam = frames.size() - 1;
        for (const size_t side : {0, 1}) {
            float largest = 0;
            // Looks 10 ms to either side of the seam, with step wrapping round to the clip's
            // start. The seam itself is left out of the maximum, or it would be compared with
            // itself and always pass. A clip must be longer than 10 ms, or the unsigned start
            // would wrap.
            for (size_t index = seam - framesIn(10); index < seam + framesIn(10); ++index) {
                largest = index == seam ? largest : std::max(largest, step(index, side));
            }
            EXPECT_LE(step(seam, side), largest) << name;
        }
    }
}

}
}
