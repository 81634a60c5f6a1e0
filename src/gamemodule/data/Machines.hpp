#pragma once

#include "games/trellion/general/PlayNowOperation.hpp"

namespace reelhaven {

/// What the lobby and the loading screen know of a machine.
struct MachineEntry {
    SlotFamilyEnum family;
    std::string_view variation;
    std::string_view icon;
    std::string_view logo;
};

/// In the order in which they stand on the lobby's ring.
inline constexpr MachineEntry MACHINES[]{
    {SlotFamilyEnum::BONUS, PlayNowOperation::RH_VARIATION, "icon_bonus", "LuckyDialsLogo"},
    {SlotFamilyEnum::CARNIVAL, PlayNowOperation::CL_VARIATION, "icon_carnival", "CarnivalLoopsLogo"},
    {SlotFamilyEnum::CAVERN_QUEST, PlayNowOperation::CQ_VARIATION, "icon_cavern", "Cavyquest_logo"},
    {SlotFamilyEnum::GUMMY_FALL, PlayNowOperation::GF_VARIATION, "icon_gummy", "gummyfalllogo"},
};

}
