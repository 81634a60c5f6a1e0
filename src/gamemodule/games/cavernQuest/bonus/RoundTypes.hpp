#pragma once

#include <memory>
#include <string_view>

namespace reelhaven {

class CQBonusRound;
struct RoundPlayers;

/// One kind of round in the quest.
struct RoundType {
    /// As the server names it.
    std::string_view name;

    /// The map's icons are this with "_on" and with "_off".
    std::string_view iconBase;
    std::shared_ptr<CQBonusRound> (*make)(const RoundPlayers& players);
};

inline constexpr std::string_view BONUS_GAME_TYPE_BOULDER = "Boulder";
inline constexpr std::string_view BONUS_GAME_TYPE_SPIKES = "Spikes";
inline constexpr std::string_view BONUS_GAME_TYPE_CROCODILE = "Crocodile";
inline constexpr std::string_view BONUS_GAME_TYPE_CHALICE = "Chalice";
inline constexpr std::string_view BONUS_GAME_TYPE_TOMBS = "Tombs";

/// Null for a name that the client does not know.
const RoundType* findRoundType(std::string_view name);

}
