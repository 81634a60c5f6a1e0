/*
 * Tells the player that chips are low and offers a way to the store. Both buttons end in close(),
 * but the buy button first asks the payments service to show the packages.
 */
#include "games/trellion/popups/LowChipsPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/payments/PaymentsService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("LowChipsPopup");

}

Descriptor LowChipsPopup::getDescriptor() const
{
    using namespace PopupLayers;
    // The close button takes its place from this box, so it follows the card's corner when the
    // size changes.
    static constexpr Box CARD{MIDDLE, 384, 760, 420};
    static constexpr DescriptorLayer DESCRIPTOR[]{
        card("background", CARD),
        boxed("frame", TYPE_FRAME, "striped", CARD),
        line("title", {MIDDLE, 236, 600, 60}, 40, HEADING, "LOW ON CHIPS!"),
        leftAligned(paragraph("body", {MIDDLE + 110, 370, 460, 170}, 28, INK,
                              "- BUY OR EARN MORE CHIPS\n\n- REDUCE YOUR BET AND TRY AGAIN")),
        picture("chips", "chips_everywhere_small", 266, 370),
        button(BUTTON_BUY, "green", {MIDDLE, 516, 300, BUTTON_HEIGHT}, "BUY CHIPS"),
        cornerButton(BUTTON_CLOSE, "close_cross", CARD.topRight()),
    };
    return DESCRIPTOR;
}

void LowChipsPopup::setup()
{
    SlidingPopup::setup();
    closeOn(BUTTON_CLOSE);
    // The call goes through a virtual method, so a subclass can change what buying does without
    // connecting the button again.
    onTriggered(BUTTON_BUY, [this] { onBuyChips(); });
}

void LowChipsPopup::onBuyChips()
{
    LOG.warn("onBuyChips invoked.");
    Services::paymentsService().showChipPackages();
    close();
}

}
