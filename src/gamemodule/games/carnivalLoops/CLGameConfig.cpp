/*
 * Fills the symbol list on top of the shared wheel machine settings for the carnival family.
 */
#include "gamemodule/games/carnivalLoops/CLGameConfig.hpp"

namespace reelhaven {

CLGameConfig::CLGameConfig()
    : WheelMachineConfig(SlotFamilyEnum::CARNIVAL)
{
    // Repeated names keep their own positions: "vegas" stands at 10 and 11, "rh" at 0 and 12.
    // Removing a repeat would shift the names after it.
    symbolNames = {"rh",         "carnival_wild", "tokyo",        "london",     "melbourne", "shanghai", "ace",
                   "king",       "queen",         "jack",         "vegas",      "vegas",     "rh",       "rh_grey",
                   "rh_fourway", "rh_quattro",    "rh_tripletto", "rh_twintop", "rh_ultimo"};
}

}
