/*
 * Presents one chip product with its price and amount, and turns a press on the buy button into a
 * BuyChipProductMessage. init stores the product and fills in the texts; setup wires the buttons
 * and leaves the purchase itself to whoever handles the message.
 */
#include "gamemodule/popups/OfferPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/payments/PaymentMessages.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

namespace {

using namespace PopupLayers;

constexpr std::string_view TEXT_CHIPS = "text_chips";
constexpr std::string_view TEXT_PRICE = "text_price";
constexpr std::string_view BUTTON_BUY = "button_buy";
constexpr std::string_view BUTTON_CLOSE = "button_close";

// The background, the two corners and the close button follow this box; the other layers have
// coordinates of their own and must be moved separately.
constexpr Box CARD{MIDDLE, 384, 750, 450};

constexpr DescriptorLayer DESCRIPTOR[]{
    panel("background", "offer_slice", OFFER_SLICE_GRID, CARD),
    upperOrnament("corner_on_left", "corner_overlay_red", OVERLAY_SIZE, CARD),
    lowerOrnament("corner_on_right", "corner_overlay_red", OVERLAY_SIZE, CARD),
    line("title", {MIDDLE, 236, 540, 100}, 66, HEADING, "Limited time offer!!"),
    picture("plate", "offer_plate", MIDDLE, 392),
    picture("coins_left", "coins_left", 236, 548),
    picture("coins_right", "coins_right", 788, 548),
    picture("chip", "big_chip", 412, 354),
    leftAligned(line(TEXT_CHIPS, {584, 354, 220, 84}, 56, GOLD)),
    line(TEXT_PRICE, {MIDDLE, 440, 340, 84}, 56, engine::WHITE),
    button(BUTTON_BUY, "offer_green", {MIDDLE, 544, 265, 76}, "BUY CHIPS", 35),
    cornerButton(BUTTON_CLOSE, "close_cross", CARD.topRight(), 30),
};

}

Descriptor OfferPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void OfferPopup::setup()
{
    SlidingPopup::setup();
    closeOn(BUTTON_CLOSE);
    // The product is read at the press, not here, so the latest init decides what is bought. The
    // press does not close the popup.
    onTriggered(BUTTON_BUY, [this] { Services::dispatcher().dispatch(BuyChipProductMessage{_product}); });
}

void OfferPopup::init(const ChipProduct& product)
{
    _product = product;
    // A product without a price leaves this line empty.
    setText(TEXT_PRICE, product.fullPrice.value_or(""));
    setText(TEXT_CHIPS, StringUtils::insertCommaToThousands(engine::numberToText(product.chips)));
}

}
