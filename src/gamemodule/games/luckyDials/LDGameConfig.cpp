/*
 * Fills the shared wheel machine configuration with the symbol names and the figures of each bonus
 * wheel.
 */
#include "gamemodule/games/luckyDials/LDGameConfig.hpp"

namespace reelhaven {

LDGameConfig::LDGameConfig()
    : WheelMachineConfig(SlotFamilyEnum::BONUS)
{
    // The order is part of the data, and "seven" fills two neighbouring places, 10 and 11 counted
    // from zero.
    symbolNames = {"rh",         "wild",       "boat",         "car",        "holiday",   "cash",
                   "ace",        "king",       "queen",        "jack",       "seven",     "seven",
                   "rh_fourway", "rh_quattro", "rh_tripletto", "rh_twintop", "rh_ultimo", "rh_grey"};
    // `LDGameView` looks a wheel up here for its phase two banner.
    bonusWheelData = {
        {BonusWheelType::FOUR_WAY, {.winners = 5, .minMultiplier = 5, .maxMultiplier = 20}},
        {BonusWheelType::TRIPLETTO, {.winners = 4, .minMultiplier = 5, .maxMultiplier = 100}},
        {BonusWheelType::QUATTRO, {.winners = 5, .minMultiplier = 25, .maxMultiplier = 500}},
        {BonusWheelType::TWIN_TOP, {.winners = 3, .minMultiplier = 5, .maxMultiplier = 1000}},
        {BonusWheelType::ULTIMO, {.winners = 2, .minMultiplier = 10, .maxMultiplier = 2500}},
    };
}

}
