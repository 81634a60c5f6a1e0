/*
 * Fits the shared slots control panel with this machine's skin and opens the how-to-play popup in
 * its style.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/common/howToPlay/HowToPlayPopup.hpp"
#include "games/slots/controlpanel/SlotsControlPanel.hpp"

namespace reelhaven {

/// The control panel of Gummy Fall.
class GFControlPanel final : public SlotsControlPanel {
public:
    explicit GFControlPanel(bool notched)
        : SlotsControlPanel(SKIN, notched)
    {
    }

private:
    void openHowToPlayPopup() override
    {
        // The pointer may be null, in which case open() does nothing. The panel's own lifetime is
        // handed over, so the popup closes with the panel at the latest.
        HowToPlayPopup::open(tableProperties().get(), HowToPlayPopup::GF_STYLE, lifetime());
    }

    // Static, since the base constructor takes it before any ordinary member exists.
    static constexpr ControlPanelSkin SKIN{
        .family = SlotFamilyEnum::GUMMY_FALL,
        .valueFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_GF,
        .buttonFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_GF,
        .balanceStyle = AnimatedNumber::GF_YELLOW,
        .bonusBankStyle = AnimatedNumber::GF_RED,
        .bonusBankTooltip = "Each capsule gives +2% of TOTAL BET: \n"
                            " 1 x {asset:capsule} : +2% x TOTAL BET \n"
                            " 2 x {asset:capsule} : +4% x TOTAL BET \n"
                            " 3 x {asset:capsule} : +6% x TOTAL BET",
    };
};

}
