/*
 * Gives the shared slots control panel its Cavern Quest look and opens the how-to-play popup in
 * the matching style.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/common/howToPlay/HowToPlayPopup.hpp"
#include "games/slots/controlpanel/SlotsControlPanel.hpp"

namespace reelhaven {

/// The control panel of Cavern Quest.
class CQControlPanel final : public SlotsControlPanel {
public:
    explicit CQControlPanel(bool notched)
        : SlotsControlPanel(SKIN, notched)
    {
    }

private:
    // Uses the table properties at the moment of opening and ties the popup to the lifetime of
    // this panel.
    void openHowToPlayPopup() override
    {
        HowToPlayPopup::open(tableProperties().get(), HowToPlayPopup::CQ_STYLE, lifetime());
    }

    // Static, so that it is ready when the base constructor reads it. The tooltip states 2% of the
    // total bet for each quest: at a total bet of 200, two quests add 4%, which is 8.
    static constexpr ControlPanelSkin SKIN{
        .family = SlotFamilyEnum::CAVERN_QUEST,
        .valueFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CQ,
        .buttonFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CQ,
        .balanceStyle = AnimatedNumber::CQ_BLUE,
        .bonusBankStyle = AnimatedNumber::CQ_YELLOW,
        .bonusBankTooltip = "Each Quest gives +2% of TOTAL BET: \n"
                            " 1 x {asset:quest_small} : +2% x TOTAL BET \n"
                            " 2 x {asset:quest_small} : +4% x TOTAL BET \n"
                            " 3 x {asset:quest_small} : +6% x TOTAL BET",
    };
};

}
