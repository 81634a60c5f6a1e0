/*
 * Gives the shared slots control panel its Carnival Loops look and opens the how-to-play popup in
 * the matching style.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/common/howToPlay/HowToPlayPopup.hpp"
#include "games/slots/controlpanel/SlotsControlPanel.hpp"

namespace reelhaven {

/// The control panel of Carnival Loops.
class CLControlPanel final : public SlotsControlPanel {
public:
    explicit CLControlPanel(bool notched)
        : SlotsControlPanel(SKIN, notched)
    {
    }

private:
    // The popup gets the current table properties and this panel's lifetime, so both have to be
    // valid when it is opened.
    void openHowToPlayPopup() override
    {
        HowToPlayPopup::open(tableProperties().get(), HowToPlayPopup::CL_STYLE, lifetime());
    }

    // Static, since the base constructor takes it before any ordinary member would be initialised.
    // The tooltip rate is linear: with a total bet of 500, three wheels add 3 x 2% = 6%, which is
    // 30.
    static constexpr ControlPanelSkin SKIN{
        .family = SlotFamilyEnum::CARNIVAL,
        .valueFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CL,
        .buttonFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CL,
        .balanceStyle = AnimatedNumber::RH_YELLOW,
        .bonusBankStyle = AnimatedNumber::RH_BLUE,
        .bonusBankTooltip = "Each wheel gives +2% of TOTAL BET: \n"
                            " 1 x {asset:rh_bonus_bank} : +2% x TOTAL BET \n"
                            " 2 x {asset:rh_bonus_bank} : +4% x TOTAL BET \n"
                            " 3 x {asset:rh_bonus_bank} : +6% x TOTAL BET",
    };
};

}
