/*
 * Plain records that carry the data of bonus game steps and contain no logic. Numbers start at
 * zero, flags at false, and lists and texts empty, so a field that was never filled looks the same
 * as one that was sent with that value. CommandTexts.cpp turns each record into text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The steps of the bonus games of Cavern Quest and Gummy Fall, in which the players pick. Times are milliseconds.
namespace reelhaven {

struct BonusSymbolData {
    // Compare type with these constants by content. A new record has an empty type, which matches
    // neither.
    static constexpr const char* SINGLE = "S";
    static constexpr const char* DOUBLE = "D";

    std::string type;
    double value = 0;
};

struct BonusSymbolsCollectedCommand {
    std::int32_t seatNumber = 0;
    double bonusBank = 0;
    std::int32_t wheelCount = 0;
    std::vector<BonusSymbolData> bonusSymbolsCollected;
};

struct LuckyPositionSelectedCommand {
    std::int32_t seatNumber = 0;
    std::int32_t option = 0;
};

// Gummy Fall

struct SelectLuckyPositionsCommand {
    struct Entry {
        // Unsigned here and in GFBonusGameSeatDetails, whereas the other records use signed seat
        // numbers, so comparisons between them need a conversion.
        std::uint32_t seat = 0;
        std::uint32_t luckyPositionAmount = 0;
    };

    std::int32_t remainingTime = 0;

    /// The star player comes first.
    std::vector<Entry> details;
};

struct GFBonusGameSeatDetails {
    std::uint32_t seat = 0;
    double bonusBank = 0;
    std::vector<std::string> luckyPositions;
};

struct GFBonusGameResults {
    /// Colours, in the order of the draw.
    std::vector<std::string> balls;
    std::vector<GFBonusGameSeatDetails> results;
    double balance = 0;
};

// Cavern Quest

struct BonusGameStartedCommand {
    std::int32_t starPlayerSeat = 0;
    std::vector<std::string> bonusRoundsOrder;
};

struct SelectLuckyPositionCommand {
    std::string bonusRoundType;
    std::int32_t starPlayerSeat = 0;
    std::vector<std::int32_t> winnerSeatNumbers;
    std::vector<std::int32_t> loserSeatNumbers;
    // Spelled differently from remainingTime in SelectLuckyPositionsCommand, and the text output
    // keeps both spellings.
    std::int32_t timeRemaining = 0;
};

struct BonusRoundResultsCommand {
    std::string bonusRoundType;
    std::int32_t losingOption = 0;
    std::vector<std::int32_t> winnerSeatNumbers;
    std::vector<std::int32_t> loserSeatNumbers;
};

struct BonusGameResultsPlayer {
    std::string bonusRoundType;
    // Set independently of the list in BonusGameResultsCommand that holds the player. Nothing here
    // keeps the two in step.
    bool isWinner = false;
    std::int32_t seatNumber = 0;
    double winnings = 0;
};

struct BonusGameResultsCommand {
    std::vector<BonusGameResultsPlayer> losers;
    std::vector<BonusGameResultsPlayer> winners;
    bool isInitialRendering = false;
};

}
