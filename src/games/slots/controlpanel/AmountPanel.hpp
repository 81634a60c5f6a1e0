#pragma once

#include "games/slots/controlpanel/AnimatedNumber.hpp"

namespace reelhaven {

class TextFieldOrvane;
struct Font;

/// What the balance and the bonus bank have in common: a plate with an icon and an amount, from which gains float up.
class AmountPanel : public engine::Sprite {
public:
    static constexpr double PANEL_HEIGHT = 81;

    /// The plate alone counts, whatever floats or hangs from it.
    engine::Rectangle boundsUnder(const engine::Matrix& matrix) const override { return matrix.apply(_plate); }
    Node* hitTest(engine::Point point) override;

protected:
    struct Look {
        std::string_view background;
        std::string_view icon;
        double width;
        double valueLeft;
        double valueWidth;
    };

    static constexpr engine::Point ICON_CENTRE{42, 40};

    AmountPanel(const Look& look, const Font& font, const NumberStyle& numberStyle);

    TextFieldOrvane& valueText() const { return *_valueText; }
    void showAmount(double amount);
    void floatGain(double gain);

private:
    engine::Rectangle _plate;
    NumberStyle _animatedNumberDefinition;
    std::shared_ptr<TextFieldOrvane> _valueText;
};

}
