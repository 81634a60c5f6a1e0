/*
 * Shows one store package as a plinth button that carries its chip amount, its price and, during a
 * sale, a tilted badge. The constructor only stores the data. setUp() makes the plinth, builds the
 * text and badge layers, moves them into the plinth's content and then has showProduct() fill
 * them. A press hands the button's own product to the action it was given.
 */
#include "games/trellion/popups/GetChipsPopupButton.hpp"

#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/components/IComponentFactory.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/goodies/MathsUtils.hpp"

namespace reelhaven {

namespace {

using namespace PopupLayers;

constexpr std::string_view TEXT_VALUE = "TEXT_VALUE";
constexpr std::string_view TEXT_COST = "TEXT_COST";
constexpr std::string_view IMAGE_OFFER = "IMAGE_OFFER";
constexpr std::string_view TEXT_OFFER_AMOUNT = "TEXT_OFFER_AMOUNT";
constexpr std::string_view TEXT_OFFER_TEXT = "TEXT_OFFER_TEXT";

constexpr int PLINTH_COUNT = 6;
constexpr engine::Point SIZE{200, 245};
constexpr engine::Point BADGE{16, 86};

/// A line that is turned about the badge's centre, and stands this far below it.
constexpr DescriptorLayer badgeLine(std::string_view name, double offset, int size, const Text& text = {})
{
    constexpr Box BOX{0, 0, 72, 40};
    DescriptorLayer layer = line(name, BOX, size, engine::WHITE, text);
    layer.x = BADGE.x;
    layer.y = BADGE.y;
    layer.pivotX = BOX.width / 2;
    layer.pivotY = BOX.height / 2 - offset;
    layer.rotation = MathsUtils::degreesToRadians(-30);
    return layer;
}

constexpr DescriptorLayer DESCRIPTOR[]{
    line(TEXT_VALUE, {SIZE.x / 2, 33, 160, 46}, 30, GOLD),
    line(TEXT_COST, {SIZE.x / 2, 211, 140, 46}, 30, engine::WHITE),
    picture(IMAGE_OFFER, "special_offer", BADGE.x, BADGE.y, 1.1),
    badgeLine(TEXT_OFFER_AMOUNT, -8, 27),
    badgeLine(TEXT_OFFER_TEXT, 14, 18, T(Language::CHIP_STORE_X_PERCENT_EXTRA)),
};

}

GetChipsPopupButton::GetChipsPopupButton(int position, ChipProduct product, PressAction onPress)
    : _position(position)
    , _product(std::move(product))
    , _onPress(std::move(onPress))
{
    setName("package" + std::to_string(position));
}

void GetChipsPopupButton::setUp()
{
    SpriteWithDescriptor::setUp();
    // The plinth images run from 1 to 6, and later positions share the last one: position 8 gets
    // store_plinth_06.
    const ButtonPtr plinth =
        factory().getButton(SIZE.x, SIZE.y, "store_plinth_0" + std::to_string(std::min(_position, PLINTH_COUNT)));
    addChild(plinth);
    // The action has to be set by the time of a press, because calling an empty std::function
    // throws.
    plinth->on(engine::TRIGGERED, lifetime(), [this] { _onPress(_product); });

    buildWithDescriptor(DESCRIPTOR);
    // Inside the plinth's content the parts belong to the button itself. A layer without a
    // component is passed over.
    for (const DescriptorLayer& layer : DESCRIPTOR) {
        if (const engine::NodePtr part = getComponent(layer.layerName)) {
            plinth->content().addChild(part);
        }
    }
    showProduct();
}

void GetChipsPopupButton::showProduct()
{
    // A price of zero or NaN counts as unknown, and the cost line then shows the currency label
    // alone.
    const bool priced = !std::isnan(_product.price) && _product.price != 0;
    setText(TEXT_VALUE, MathsUtils::addCommas(_product.chipsOffered()));
    setText(TEXT_COST, _product.currencyLabel + (priced ? engine::numberToText(_product.price) : ""));

    for (const std::string_view layer : {IMAGE_OFFER, TEXT_OFFER_AMOUNT, TEXT_OFFER_TEXT}) {
        setVisible(layer, _product.isOnSale());
    }
    // The promotion is read only during a sale, so isOnSale() must not be true while promotion is
    // unset.
    if (_product.isOnSale()) {
        setText(TEXT_OFFER_AMOUNT, std::to_string(_product.promotion->promoPercentageIncrease) + "%");
    }
}

}
