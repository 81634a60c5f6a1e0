#pragma once

#include "engine/display/Button.hpp"

namespace reelhaven {

class TextFieldOrvane;
struct Font;

/// Shows the total bet between the buttons that step it along the ladder, and offers chips when it outgrows the
/// balance. Its origin is its middle.
class BetAdjusterButton final : public engine::Sprite {
public:
    static constexpr double PLATE_WIDTH = 310;

    explicit BetAdjusterButton(const Font& font);

    /// Shows the ladder's total bet and enables the adjuster.
    void update();
    /// Shows the ladder's total bet, and lets the ladder decide the steps again if the adjuster is enabled.
    void refresh();

    /// Enabling it enables those buttons that the ladder allows.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

private:
    using PictureButtonPtr = std::shared_ptr<engine::Button>;

    void onIncrease();
    void onDecrease();
    void showTotalBet();
    void enableSteps(bool decrease, bool increase);
    void showBuyChips();
    void hideBuyChips();

    bool _enabled = true;
    PictureButtonPtr _decreaseButton;
    PictureButtonPtr _increaseButton;
    /// The offer of chips covers the plate, so a second plate slides out beside it with a way back down.
    engine::SpritePtr _spareDecrease;
    PictureButtonPtr _spareDecreaseButton;
    PictureButtonPtr _buyChipsButton;
    std::shared_ptr<TextFieldOrvane> _valueText;
};

}
