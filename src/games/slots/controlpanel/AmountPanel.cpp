/*
 * Draws an icon plate with a formatted amount and lets gains drift from it, as the shared base for
 * panels that decide when either happens. The constructor lays background, icon and text field
 * over one rectangle, which later also answers touches. A derived class passes plain numbers: one
 * path rewrites the text field, the other adds a short-lived number as a child and keeps no
 * reference to it, because that number disposes itself when its animation ends.
 */
#include "games/slots/controlpanel/AmountPanel.hpp"

#include "engine/core/Numbers.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "infrastructure/goodies/StringUtils.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr Rectangle BACKGROUND_GRID{46, 32, 2, 2};
constexpr int VALUE_SIZE = 32;
constexpr double GAIN_SCALE = 0.8;

std::string withCommas(double amount)
{
    return StringUtils::insertCommaToThousands(numberToText(amount));
}

}

AmountPanel::AmountPanel(const Look& look, const Font& font, const NumberStyle& numberStyle)
    : _plate{0, 0, look.width, PANEL_HEIGHT}
    , _animatedNumberDefinition(numberStyle)
{
    addNineSlice(*this, look.background, BACKGROUND_GRID, _plate);
    addCentredPicture(*this, look.icon, ICON_CENTRE);

    _valueText = add<TextFieldOrvane>(font, look.valueWidth, PANEL_HEIGHT - 2, VALUE_SIZE, false);
    _valueText->setName("value");
    _valueText->setVAlign(VAlign::Center);
    _valueText->setAutoScale(true);
    _valueText->setTouchable(false);
    _valueText->setX(look.valueLeft);
}

Node* AmountPanel::hitTest(Point point)
{
    // The panel itself is the target for the whole plate, so icon and text never receive a touch
    // of their own.
    return acceptsTouchAt(point) && _plate.contains(point) ? this : nullptr;
}

void AmountPanel::showAmount(double amount)
{
    _valueText->setText(withCommas(amount));
}

void AmountPanel::floatGain(double gain)
{
    // The text is laid out while the number still has scale 1, so its final width must be
    // multiplied by the gain scale here. A width of 200 gives 270 as the middle on a plate 350
    // wide, and the text ends flush with the right edge.
    const auto number = add<AnimatedNumber>(_animatedNumberDefinition);
    number->setName("gain");
    number->animateInAndFade("+" + withCommas(gain));
    number->applyScale(GAIN_SCALE);
    // It starts below the plate's edge, so that it hides the counting amount no longer than it must.
    number->setPosition(_plate.width - GAIN_SCALE * number->finalWidth() / 2, PANEL_HEIGHT);
}

}
