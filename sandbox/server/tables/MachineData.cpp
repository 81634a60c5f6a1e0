/*
 * Builds the four machines and the twenty lines from constants. Strips and pays are written once
 * by letter, and each machine turns both into symbol codes through the same ranks; with different
 * ranks for the two, symbols would pay the wrong amounts. Each machine fills one bonus list and
 * leaves the others empty: wheels, quest rounds or balls.
 */
#include "sandbox/server/tables/Machine.hpp"

#include <algorithm>

// The lines pay a little over half of the stakes back, and the bonus brings each machine to about 95 % for somebody who
// spins without a pause among the house players.
namespace sandbox {
namespace {

/// Strips are written with a letter for each symbol: S scatter, W wild, then A to I from the symbol
/// that pays most to the one that pays least. Scatter symbols lie at least three apart, so a reel shows one at most.
using StripLetters = std::array<std::string_view, REEL_COUNT>;

constexpr StripLetters FIRST_STRIPS{
    "GIBHSFIDGWHEIAFGCHIEFDHBGICFHE", "HFCIEGSHAIDWFGBIHEDCGSIFHWEIBG", "IDGHAFWIEDHCGIBFSHEGWICHFDIBGE",
    "FHBGISEHCFIWGDHAIEGDFBIHCGWIEH", "EIGCHFAIGSDHBIFWGEHICSFGDIHBEG",
};

// Reels one, three and four have a second scatter here, which makes ten on the five reels against
// seven in the first strips.
constexpr StripLetters SECOND_STRIPS{
    "GIBHSFIDGWHEIAFGCHSEFDHBGICFHI", "HFCIEGSHAIDWFGBIHEDCGSIFHWEIBG", "ISGHAFWIEDHCGIBFSHEGWICHFDIBGE",
    "FHBGISEHCFIWGDHAIEGDSBIHCGWIEF", "EIGCHFAIGSDHBIFWGEHICSFGDIHBEG",
};

/// A machine's symbol codes for the letters A to I.
using Ranks = std::array<int, 9>;
using PayRows = std::array<std::array<int, 3>, 9>;

constexpr PayRows PAYS{{
    {60, 250, 1000},
    {30, 120, 500},
    {25, 80, 300},
    {20, 60, 200},
    {12, 40, 120},
    {8, 25, 90},
    {5, 20, 70},
    {4, 15, 50},
    {3, 12, 40},
}};

Strips stripsOf(const StripLetters& letters, const Ranks& ranks)
{
    Strips strips;
    for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
        for (const char letter : letters[reel]) {
            // S and W are caught first because they have no rank. For the others the distance from
            // A is the index: C is 2, which gives code 3 in WHEEL_SHOW_RANKS and code 2 in
            // CAVERN_RANKS.
            strips[reel].push_back(letter == 'S' ? SCATTER : letter == 'W' ? WILD : ranks.at(letter - 'A'));
        }
    }
    return strips;
}

/// Turns one scatter symbol of the second reel into a double one.
Strips withDoubleScatter(Strips strips)
{
    *std::ranges::find(strips[1], SCATTER) = DOUBLE_SCATTER;
    return strips;
}

std::vector<Pay> paysOf(const Ranks& ranks)
{
    std::vector<Pay> pays;
    for (std::size_t rank = 0; rank < ranks.size(); ++rank) {
        pays.push_back({ranks[rank], PAYS[rank]});
    }
    return pays;
}

/// Spreads five multipliers, from the most common to the jackpot, around the wheel.
std::array<int, WheelType::SEGMENTS> segments(const std::array<int, 5>& multipliers)
{
    // Each digit picks a multiplier, and there has to be one for each of the 32 segments. Rank 0
    // fills 17 of them, rank 1 fills 8, rank 2 fills 4, rank 3 fills 2 and the jackpot 1. For
    // FourWay that adds up to 85 + 64 + 40 + 30 + 20 = 239, a mean of about 7.5.
    constexpr std::string_view PATTERN = "40102010301020100102010301020100";
    std::array<int, WheelType::SEGMENTS> all{};
    std::ranges::transform(PATTERN, all.begin(), [&](char rank) { return multipliers.at(rank - '0'); });
    return all;
}

// Codes 0, 1 and 12 are taken on every machine, so no rank may use them.
constexpr Ranks WHEEL_SHOW_RANKS{10, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr Ranks CAVERN_RANKS{11, 3, 2, 4, 5, 6, 7, 8, 9};
constexpr Ranks GUMMY_RANKS{10, 2, 3, 4, 5, 6, 7, 8, 9};

// Both phases share the strips, so clients are told that there is no second set, and scatters of
// the second phase add nothing to the bank. The wheel weights sum to 100 and so read as
// percentages.
Machine luckyDials()
{
    const Strips strips = stripsOf(FIRST_STRIPS, WHEEL_SHOW_RANKS);
    return {
        .family = Family::LuckyDials,
        .familyName = "Bonus",
        .title = "Lucky Dials",
        .variation = "Slots All Ranges",
        .strips = strips,
        .secondStrips = strips,
        .pays = paysOf(WHEEL_SHOW_RANKS),
        .bankShare = 0.04,
        .secondBankShare = 0,
        .spinMillis = 1800,
        .secondSpinMillis = 1800,
        .wheels = {{"FourWay", 62, 4, segments({5, 8, 10, 15, 20})},
                   {"Tripletto", 28, 3, segments({5, 10, 15, 25, 100})},
                   {"Quattro", 2, 4, segments({25, 30, 40, 50, 500})},
                   {"TwinTop", 6, 2, segments({5, 10, 20, 50, 1000})},
                   {"Ultimo", 2, 1, segments({10, 20, 30, 100, 2500})}},
    };
}

Machine carnivalLoops()
{
    return {
        .family = Family::CarnivalLoops,
        .familyName = "Carnival",
        .title = "Carnival Loops",
        .variation = "Carnival All Ranges",
        .strips = stripsOf(FIRST_STRIPS, WHEEL_SHOW_RANKS),
        .secondStrips = stripsOf(SECOND_STRIPS, WHEEL_SHOW_RANKS),
        .pays = paysOf(WHEEL_SHOW_RANKS),
        .bankShare = 0.02,
        .secondBankShare = 0.02,
        .spinMillis = 1800,
        .secondSpinMillis = 1300,
        .wheels = {{"Melbourne", 45, 0, segments({5, 8, 10, 15, 25})},
                   {"London", 30, 0, segments({5, 10, 15, 25, 100})},
                   {"Tokyo", 14, 0, segments({10, 15, 20, 40, 250})},
                   {"LasVegas", 8, 0, segments({10, 20, 30, 50, 500})},
                   {"Shanghai", 3, 0, segments({15, 25, 50, 100, 1000})}},
    };
}

// One option in each round is a trap. With random picks a player falls in round one with a chance
// of 1/3, in round two with 1/3, in round three with 1/6, and comes through with 1/6. That pays
// 5/3 + 5 + 25/6 + 10, about 20.8 banks on average.
Machine cavernQuest()
{
    return {
        .family = Family::CavernQuest,
        .familyName = "CavernQuest",
        .title = "Cavern Quest",
        .variation = "CavernQuest All Ranges",
        .strips = stripsOf(FIRST_STRIPS, CAVERN_RANKS),
        .secondStrips = stripsOf(SECOND_STRIPS, CAVERN_RANKS),
        .pays = paysOf(CAVERN_RANKS),
        .bankShare = 0.02,
        .secondBankShare = 0.02,
        .spinMillis = 1800,
        .secondSpinMillis = 1300,
        .questRounds = {{"Spikes", 1, 3, 5, 15},
                        {"Crocodile", 1, 3, 5, 15},
                        {"Boulder", 2, 2, 15, 25},
                        {"Chalice", 3, 2, 25, 60},
                        {"Tombs", 3, 2, 25, 60}},
    };
}

// On both sets of strips the first scatter of reel two, its seventh symbol, becomes the double
// one. By weight a ball is worth 0.45 + 0.84 + 1.02 + 1.60 + 1.00 = 4.91 banks on average, so four
// picks bring about 19.6 and three about 14.7.
Machine gummyFall()
{
    return {
        .family = Family::GummyFall,
        .familyName = "GummyFall",
        .title = "Gummy Fall",
        .variation = "GummyFall All Ranges",
        .strips = withDoubleScatter(stripsOf(FIRST_STRIPS, GUMMY_RANKS)),
        .secondStrips = withDoubleScatter(stripsOf(SECOND_STRIPS, GUMMY_RANKS)),
        .pays = paysOf(GUMMY_RANKS),
        .bankShare = 0.02,
        .secondBankShare = 0.02,
        .spinMillis = 2000,
        .secondSpinMillis = 2000,
        .balls = {{"red", 45, 1}, {"blue", 28, 3}, {"yellow", 17, 6}, {"orange", 8, 20}, {"purple", 2, 50}},
    };
}

}

std::span<const Machine> Machine::all()
{
    // Built at the first call and kept until the program ends, so spans and references to machines
    // stay valid.
    static const std::array machines{luckyDials(), carnivalLoops(), cavernQuest(), gummyFall()};
    return machines;
}

const std::array<Line, LINE_COUNT>& Machine::lines()
{
    // Each entry gives the rows from the first reel to the last: {0, 1, 2, 1, 0} goes through rows
    // 0, 1 and 2 and back.
    static constexpr std::array<Line, LINE_COUNT> LINES{{
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
        {1, 2, 1, 2, 1}, {1, 0, 1, 0, 1}, {2, 1, 2, 1, 2}, {0, 1, 0, 1, 0}, {0, 0, 1, 2, 2},
        {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 1, 1, 1, 2}, {2, 1, 1, 1, 0},
        {1, 0, 0, 1, 2}, {1, 2, 2, 1, 0}, {1, 1, 0, 1, 2}, {1, 1, 2, 1, 0}, {0, 0, 1, 2, 1},
    }};
    return LINES;
}

}
