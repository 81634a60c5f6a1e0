#pragma once

#include "engine/core/Json.hpp"

#include <array>
#include <span>

namespace sandbox {

enum class Family { LuckyDials, CarnivalLoops, CavernQuest, GummyFall };

inline constexpr std::size_t REEL_COUNT = 5;
inline constexpr std::size_t ROW_COUNT = 3;
inline constexpr std::size_t LINE_COUNT = 20;

/// Symbol codes that mean the same on every machine.
inline constexpr int SCATTER = 0;
inline constexpr int WILD = 1;
inline constexpr int DOUBLE_SCATTER = 12;

inline constexpr int SCATTERS_TO_UNLOCK = 20;
inline constexpr int SCATTERS_TO_QUALIFY = 3;

using Strips = std::array<std::vector<int>, REEL_COUNT>;

/// The row that a line takes on each reel.
using Line = std::array<std::size_t, REEL_COUNT>;

/// What three, four and five of a symbol pay, in bets per line.
struct Pay {
    int symbol;
    std::array<int, 3> amounts;
};

struct WheelType {
    static constexpr std::size_t SEGMENTS = 32;

    std::string name;

    /// How often this wheel comes up, against the others.
    int weight;

    /// The seats that it pays besides the star player's, where that number is fixed.
    std::size_t edgeWinners;
    std::array<int, SEGMENTS> multipliers;
};

struct QuestRoundType {
    std::string name;

    /// The round, from 1, in which it can be played.
    int round;
    int options;
    int losingMultiplier;
    int winningMultiplier;
};

struct BallType {
    std::string colour;
    int weight;
    int prize;
};

/// The rules and odds of one machine.
struct Machine {
    static constexpr std::array STAKES{1, 2, 5, 10, 20, 50, 200, 500, 2000, 5000, 10000, 20000, 50000};
    static constexpr int QUEST_COOLDOWN_MILLIS = 5000;
    static constexpr int SETTLEMENT_MILLIS = 7000;
    static constexpr int BALL_PICK_MILLIS = 20000;

    /// The share of their own bank that the winner of the race is given.
    static constexpr double UNLOCK_SHARE = 0.25;

    /// The same for the star player of the quest.
    static constexpr double STAR_SHARE = 0.1;

    Family family;
    std::string familyName;
    std::string title;
    std::string variation;
    Strips strips;
    Strips secondStrips;
    std::vector<Pay> pays;

    /// The share of the total bet that a scatter symbol adds to the bonus bank, in each phase.
    double bankShare;
    double secondBankShare;
    int spinMillis;
    int secondSpinMillis;

    std::vector<WheelType> wheels;
    std::vector<QuestRoundType> questRounds;
    std::vector<BallType> balls;

    static std::span<const Machine> all();
    static const Machine& of(Family family);
    static const std::array<Line, LINE_COUNT>& lines();

    /// The table properties that a client is sent.
    engine::Json properties() const;
};

}
