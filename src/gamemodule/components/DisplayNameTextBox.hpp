#pragma once

#include "games/trellion/components/TextBox.hpp"

namespace reelhaven {

class TextFieldOrvane;

/// A name in the game's font that turns into a text input while the player edits it. Only `setText` changes the name
/// that is shown; typing does not.
class DisplayNameTextBox final : public TextBox {
public:
    DisplayNameTextBox(double width, double height, engine::ImagePtr background, std::string_view fontFamily);

    void goToEditMode();
    bool isEditing() const;

    void setText(std::string_view text) override;
    void setFontDefaultColour(engine::Color colour) override;
    void setFontSize(double size) override;

protected:
    void onFocusInEvent() override;
    void onFocusOutEvent() override;

private:
    void showInput(bool shown);

    std::shared_ptr<TextFieldOrvane> _label;
};

}
