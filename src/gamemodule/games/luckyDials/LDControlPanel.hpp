/*
 * Fits the shared slots control panel with the fonts, number styles and texts of Lucky Dials, and
 * opens the help popup in this game's style.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/common/howToPlay/HowToPlayPopup.hpp"
#include "games/slots/controlpanel/SlotsControlPanel.hpp"

namespace reelhaven {

/// The control panel of Lucky Dials.
class LDControlPanel final : public SlotsControlPanel {
public:
    explicit LDControlPanel(bool notched)
        : SlotsControlPanel(SKIN, notched)
    {
    }

private:
    void openHowToPlayPopup() override
    {
        HowToPlayPopup::open(tableProperties().get(), HowToPlayPopup::LD_STYLE, lifetime());
    }

    // Static, so that it is there when the base constructor takes it. The percentages in the
    // tooltip are plain text and must be edited by hand if the bonus of 4% a wheel changes.
    static constexpr ControlPanelSkin SKIN{
        .family = SlotFamilyEnum::BONUS,
        .valueFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CL,
        .buttonFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_LD,
        .balanceStyle = AnimatedNumber::RH_YELLOW,
        .bonusBankStyle = AnimatedNumber::RH_BLUE,
        .bonusBankTooltip = "Each wheel gives +4% of TOTAL BET: \n"
                            " 1 x {asset:rh_bonus_bank} :  +4% x TOTAL BET \n"
                            " 2 x {asset:rh_bonus_bank} :  +8% x TOTAL BET \n"
                            " 3 x {asset:rh_bonus_bank} : +12% x TOTAL BET",
    };
};

}
