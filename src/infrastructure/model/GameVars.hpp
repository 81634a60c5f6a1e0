/*
 * Collects the fixed names and numbers of the server's game types, with the stake levels for
 * slots, as compile-time constants that including sources share.
 */
#pragma once

#include <array>
#include <string_view>

/// The game types of the server platform, and what it fixes for this client's.
namespace reelhaven::GameVars {

inline constexpr std::string_view TEXAS_HOLDEM = "TEXAS_HOLDEM";
inline constexpr std::string_view BLACKJACK = "BLACKJACK";
inline constexpr std::string_view ROULETTE = "ROULETTE";
inline constexpr std::string_view SLOTS = "SLOTS";
inline constexpr std::string_view FANGFEST = "FANGFEST";
inline constexpr std::string_view BINGO = "BINGO";
inline constexpr std::string_view GRAND_VAULT = "GRAND_VAULT";

inline constexpr std::string_view SPEED_NORMAL = "NORMAL";
inline constexpr std::string_view SPEED_FAST = "FAST";
inline constexpr std::array<std::string_view, 3> FRIENDLY_LEVEL_NAMES{"Low", "Medium", "High"};

inline constexpr std::string_view SLOTS_CLIENT_ID = "Default Slots";
inline constexpr std::string_view SLOTS_VARIATION_PREFIX = "Slots";
// The three descriptions and the three minimum balances below run in parallel: index 2 pairs "Min
// 10K" with 10,000. A level added to one array must be added to the other at the same index.
inline constexpr std::array<std::string_view, 3> SLOTS_STAKE_DESCRIPTIONS{"Min 1", "Min 100", "Min 10K"};
inline constexpr std::array<double, 3> SLOTS_MINIMUM_BALANCES{1, 100, 10'000};
inline constexpr double SLOTS_BALANCE_MULTIPLIER = 2'500;

}
