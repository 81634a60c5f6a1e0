/*
 * Lets the player step the total bet up and down, with the bet itself kept in BetRangeService. A
 * press changes the ladder first, then the text is read back from it and the step buttons are
 * enabled or dimmed to match. When a step up takes the bet past the balance, an offer of chips
 * pops up and a spare plate with another minus button slides out to the left. The next step down
 * takes both away again.
 */
#include "games/slots/controlpanel/BetAdjusterButton.hpp"

#include "engine/core/Text.hpp"
#include "engine/tween/Timeline.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/controlpanel/BetRangeService.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "infrastructure/goodies/MathsUtils.hpp"
#include "infrastructure/payments/PaymentsService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr double STEP_BUTTON_X = 112;
constexpr Point STEP_TOUCH_AREA{80, 100};
constexpr double DISABLED_ALPHA = 0.3;
constexpr double BUY_CHIPS_X = 17;
constexpr double SPARE_SLIDE = 50;
constexpr Seconds SLIDE_TIME = 0.1s;
constexpr Color LABEL_COLOR = 0xDCCFFF;

std::shared_ptr<Button> addButton(Sprite& parent, std::string name, std::string_view texture, double x)
{
    auto button = parent.add<Button>(AssetsManager::getTexture(texture));
    button->setName(std::move(name));
    button->alignPivot();
    button->setX(x);
    return button;
}

// Adds a button with an unseen touch area larger than its picture may be. At X 112 an area 80 wide
// reaches from 72 to 152, just inside the half plate of 155.
std::shared_ptr<Button> addStepButton(Sprite& parent, std::string name, std::string_view texture, double x)
{
    auto button = addButton(parent, std::move(name), texture, x);
    const QuadPtr touchArea = button->add<Quad>(STEP_TOUCH_AREA.x, STEP_TOUCH_AREA.y);
    touchArea->setAlpha(0);
    touchArea->alignPivot();
    // Children are placed in the button's own coordinates, where the pivot is the middle of the
    // picture.
    touchArea->setPosition(button->pivotX(), button->pivotY());
    return button;
}

void enable(Button& button, bool enabled)
{
    button.setEnabled(enabled);
    // Dimming the contents leaves the alpha of the button itself alone.
    button.contents().setAlpha(enabled ? 1 : DISABLED_ALPHA);
}

// Swells the node for 0.1 s and brings it back in 0.05 s. The alpha is raised as well, for the
// chips button, which starts dimmed.
void pop(Node& node)
{
    Timeline(node.lifetime())
        .append(Tween(node, 0.1s).to(Node::SCALE, 1.2).to(Node::ALPHA, 1))
        .append(Tween(node, 0.05s).to(Node::SCALE, 1));
}

}

BetAdjusterButton::BetAdjusterButton(const Font& font)
{
    setName("betAdjuster");
    addCentredPicture(*this, "total_bet");
    _decreaseButton = addStepButton(*this, "decreaseBetButton", "total_bet_minus", -STEP_BUTTON_X);

    // The spare plate is added before the plus button and the texts, so that these are drawn over
    // it. It lies exactly on the first plate, and must be untouchable while unseen so that the
    // minus button beneath it gets the touches.
    _spareDecrease = add<Sprite>();
    _spareDecrease->setAlpha(0);
    _spareDecrease->setTouchable(false);
    addCentredPicture(*_spareDecrease, "total_bet");
    _spareDecreaseButton = addStepButton(*_spareDecrease, "spareDecreaseBetButton", "total_bet_minus", -STEP_BUTTON_X);

    _increaseButton = addStepButton(*this, "increaseBetButton", "total_bet_plus", STEP_BUTTON_X);

    const TextFieldPtr label = addCentredText(*this, font, 22, {0, -21}, {140, 40});
    label->setColor(LABEL_COLOR);
    label->setText("Total Bet");
    _valueText = addCentredText(*this, font, 38, {0, 10}, {140, 64});
    _valueText->setName("totalBet");

    _buyChipsButton = addButton(*this, "buyChipsButton", "total_bet_buychips", BUY_CHIPS_X);
    _buyChipsButton->setVisible(false);

    _buyChipsButton->on(TRIGGERED, lifetime(), [] { Services::paymentsService().showChipPackages(); });
    // Both minus buttons share one handler, so it makes no difference which of them is pressed.
    _increaseButton->addEventListener(TRIGGERED, this, &BetAdjusterButton::onIncrease);
    _decreaseButton->addEventListener(TRIGGERED, this, &BetAdjusterButton::onDecrease);
    _spareDecreaseButton->addEventListener(TRIGGERED, this, &BetAdjusterButton::onDecrease);
    // This comes last because it writes to the value text and all three step buttons.
    update();
}

void BetAdjusterButton::update()
{
    showTotalBet();
    setEnabled(true);
}

void BetAdjusterButton::refresh()
{
    showTotalBet();
    setEnabled(_enabled);
}

void BetAdjusterButton::setEnabled(bool enabled)
{
    const BetRangeService& ladder = BetRangeService::getInstance();
    // The wish is kept even where the ladder forbids a step, so that a later refresh can enable
    // buttons which the ladder has come to allow.
    _enabled = enabled;
    enableSteps(enabled && ladder.validateDecreaseForNextStep(), enabled && ladder.validateIncreaseForNextStep());
}

void BetAdjusterButton::onIncrease()
{
    BetRangeService& ladder = BetRangeService::getInstance();
    ladder.increaseBetValue();
    showTotalBet();
    // The way down is enabled without asking the ladder, since the step just left lies below.
    enableSteps(true, ladder.validateIncreaseForNextStep());
    // The ladder checks the balance against the present bet before a step up, so the bet can go
    // one step past the balance. That step brings the offer, and the check above has then already
    // disabled the plus button.
    if (ladder.isBetBiggerThanBalance()) {
        showBuyChips();
    }
}

void BetAdjusterButton::onDecrease()
{
    BetRangeService& ladder = BetRangeService::getInstance();
    ladder.decreaseBetValue();
    showTotalBet();
    enableSteps(ladder.validateDecreaseForNextStep(), true);
    hideBuyChips();
}

void BetAdjusterButton::showTotalBet()
{
    // The bet is read afresh each time, so no copy here can fall behind the ladder.
    _valueText->setText(toLowerCase(MathsUtils::simplifyLargeNumber(BetRangeService::getInstance().totalBet())));
    pop(*_valueText);
}

void BetAdjusterButton::enableSteps(bool decrease, bool increase)
{
    enable(*_decreaseButton, decrease);
    // The spare button follows the first one even while hidden, and is thus right when it slides
    // out.
    enable(*_spareDecreaseButton, decrease);
    enable(*_increaseButton, increase);
}

void BetAdjusterButton::showBuyChips()
{
    _buyChipsButton->setVisible(true);
    // It starts faint, and the pop brings it to full alpha.
    _buyChipsButton->setAlpha(DISABLED_ALPHA);
    pop(*_buyChipsButton);

    _spareDecrease->setAlpha(1);
    // Being touchable also marks the spare plate as slid out, which hideBuyChips relies on.
    _spareDecrease->setTouchable(true);
    Tween(*_spareDecrease, SLIDE_TIME).to(X, -SPARE_SLIDE).start(lifetime());
}

void BetAdjusterButton::hideBuyChips()
{
    _buyChipsButton->setVisible(false);
    // Each step down comes through here, mostly without an offer on show, and then there is
    // nothing to slide back.
    if (_spareDecrease->touchable()) {
        _spareDecrease->setTouchable(false);
        Tween(*_spareDecrease, SLIDE_TIME)
            .to(X, 0)
            .onComplete([this] { _spareDecrease->setAlpha(0); })
            .start(lifetime());
    }
}

}
