#pragma once

#include "engine/display/SystemText.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

namespace reelhaven {

/// The field for when there is no bitmap font: it shows its raw text in the device's font.
class TextFieldOrvaneBlank final : public TextFieldOrvane {
public:
    explicit TextFieldOrvaneBlank(double width = 500, double height = 200)
        : TextFieldOrvane(NullFont, width, height)
    {
    }

private:
    void addLetters(std::u16string_view, int) override
    {
        _field->setSize(designedWidth(), designedHeight());
        _field->setFormat({.autoScale = autoScale()});
        _field->setText(text());
    }

    std::shared_ptr<engine::SystemText> _field = add<engine::SystemText>(designedWidth(), designedHeight());
};

}
