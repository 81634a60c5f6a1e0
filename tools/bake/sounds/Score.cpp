/*
 * Reads the text of a part into timed notes. Tokens are taken in order while a position, counted
 * in steps, moves on by each token's length; `timeOf` turns positions into milliseconds. A token
 * is a chord joined by "+", or "-" for a rest, with an optional mark for loudness and an optional
 * length after a colon, as in "C4+E4!:2". Names are looked up as drums when the instrument is a
 * kit and read as pitches otherwise.
 */
#include "tools/bake/sounds/Score.hpp"

#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

// SoundFonts keep their drum kits in this bank, apart from the melodic instruments in bank 0.
constexpr int DRUM_BANK = 128;
// MIDI velocities, which end at 127. "?" picks the soft one, "!" the loud one and no mark the
// normal one.
constexpr int SOFT = 62;
constexpr int NORMAL = 96;
constexpr int LOUD = 122;

using Numbers = std::map<std::string, int, std::less<>>;

// General MIDI programs, counted from 0.
const Numbers INSTRUMENTS = {
    {"piano", 0},         {"electricPiano", 4}, {"celesta", 8},    {"glockenspiel", 9}, {"musicBox", 10},
    {"vibraphone", 11},   {"marimba", 12},      {"xylophone", 13}, {"bells", 14},       {"guitar", 26},
    {"bass", 32},         {"tremolo", 44},      {"pizzicato", 45}, {"harp", 46},        {"timpani", 47},
    {"strings", 48},      {"choir", 52},        {"trumpet", 56},   {"trombone", 57},    {"tuba", 58},
    {"mutedTrumpet", 59}, {"horn", 60},         {"brass", 61},     {"oboe", 68},        {"bassoon", 70},
    {"flute", 73},        {"panFlute", 75},     {"kalimba", 108},  {"woodblock", 115},  {"taiko", 116},
};

const Numbers DRUM_KITS = {{"drums", 0}, {"brushes", 40}};

// In a kit each key is a different drum, so these are keys and not pitches, and `transpose` does
// not touch them.
const Numbers DRUMS = {
    {"kick", 36},   {"rim", 37},      {"snare", 38},    {"clap", 39},     {"lowTom", 41}, {"hat", 42},
    {"pedal", 44},  {"tom", 47},      {"crash", 49},    {"ride", 51},     {"china", 52},  {"tambourine", 54},
    {"splash", 55}, {"bongo", 60},    {"conga", 63},    {"lowConga", 64}, {"shaker", 70}, {"clave", 75},
    {"block", 76},  {"lowBlock", 77}, {"triangle", 81},
};

int lookUp(const Numbers& numbers, const std::string& name, std::string_view kind)
{
    const auto entry = numbers.find(name);
    if (entry == numbers.end()) {
        throw Error("unknown {} \"{}\"", kind, name);
    }
    return entry->second;
}

/// "C4" is middle C; "F#5" and "Bb2" are as in print.
int keyOf(const std::string& name, double transposition)
{
    // A letter's place in this string is its distance from C in semitones: D is at 2, F at 5 and B
    // at 11. The blanks stand for the black keys.
    constexpr std::string_view SCALE = "C D EF G A B";
    const size_t degree = name.size() >= 2 ? SCALE.find(name[0]) : std::string_view::npos;
    if (degree == std::string_view::npos) {
        throw Error("\"{}\" is not a note", name);
    }
    // Gives 1 for a sharp, -1 for a flat and 0 for neither; the octave then starts one character
    // later if there was a sign.
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const double octave = toNumber(name.substr(accidental == 0 ? 1 : 2));
    // "C4" gives 12 * 5 + 0 = 60, and "Bb2" gives 12 * 3 + 11 - 1 = 46.
    const double key = 12 * (octave + 1) + static_cast<double>(degree) + accidental + transposition;
    if (key < 0 || key > 127) {
        throw Error("the note \"{}\" is out of range", name);
    }
    return static_cast<int>(key);
}

// Strips the mark from the chord, so that the names split from it afterwards are bare. One mark
// serves the whole chord.
int takeVelocity(std::string& chord)
{
    if (!chord.ends_with('!') && !chord.ends_with('?')) {
        return NORMAL;
    }
    const bool isLoud = chord.ends_with('!');
    chord.pop_back();
    return isLoud ? LOUD : SOFT;
}

}

Score readScore(const Element& part)
{
    const std::string& instrument = part.get("instrument");
    const bool isKit = DRUM_KITS.contains(instrument);
    Score score{isKit ? DRUM_BANK : 0, lookUp(isKit ? DRUM_KITS : INSTRUMENTS, instrument, "instrument")};

    const double step = part.number("step", 100);
    const double hold = part.number("hold", 0.95);
    const double swing = part.number("swing", 0);
    const double transposition = part.number("transpose", 0);
    // Swing delays the odd whole positions by a share of a step: with a step of 100 and a swing of
    // 0.2, position 1 falls at 120 ms and position 2 stays at 200. Positions between whole steps
    // are not moved.
    const auto timeOf = [&](double position) { return (position + (std::fmod(position, 2) == 1 ? swing : 0)) * step; };

    Texts tokens = words(part.text);
    // Bar lines only help the reader and take no time.
    std::erase(tokens, "|");
    // Runs on through the repeats, so after a pattern with an odd number of steps the swing falls
    // on the other notes.
    double position = 0;
    for (int pass = 0; pass < part.number("repeat", 1); ++pass) {
        for (const std::string& token : tokens) {
            Texts halves = split(token, ':');
            const int velocity = takeVelocity(halves[0]);
            const double start = timeOf(position);
            // Moved on before the notes are added, so that `timeOf(position)` is where they end. A
            // rest does this and adds no note.
            position += halves.size() > 1 ? toNumber(halves[1]) : 1;
            for (const std::string& name : halves[0] == "-" ? Texts() : split(halves[0], '+')) {
                // `hold` is the share of its length that a note sounds: two steps of 100 ms from 0
                // with a hold of 0.95 end at 190 ms. Above 1, notes overlap the next.
                score.notes.push_back({start, std::lerp(start, timeOf(position), hold),
                                       isKit ? lookUp(DRUMS, name, "drum") : keyOf(name, transposition), velocity});
            }
        }
    }
    return score;
}

}
