#include "gamemodule/components/DisplayNameTextBox.hpp"

#include "engine/controls/TextInput.hpp"
#include "engine/core/Numbers.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

namespace reelhaven {

DisplayNameTextBox::DisplayNameTextBox(double width, double height, engine::ImagePtr background,
                                       std::string_view fontFamily)
    : TextBox(width, height, std::move(background), fontFamily)
    , _label(add<TextFieldOrvane>(RHFonts::AVENIR_NEXT_CONDENSED_COMMON, width, height))
{
    _label->setName("label");
    _label->setTouchable(false);
    _label->setMultiline(false);
    _label->setAutoScale(true);
    _label->center();
    _label->setText("Default name");
    showInput(false);
}

void DisplayNameTextBox::goToEditMode()
{
    input().setFocus();
}

bool DisplayNameTextBox::isEditing() const
{
    return input().hasFocus();
}

void DisplayNameTextBox::setText(std::string_view text)
{
    TextBox::setText(text);
    _label->setText(text);
}

void DisplayNameTextBox::setFontDefaultColour(engine::Color colour)
{
    TextBox::setFontDefaultColour(colour);
    _label->setColor(colour);
}

void DisplayNameTextBox::setFontSize(double size)
{
    TextBox::setFontSize(size);
    _label->setFontSize(engine::toInt32(size));
}

void DisplayNameTextBox::onFocusInEvent()
{
    // A name that is the same as the placeholder makes way for a new one, as the placeholder itself does.
    if (getText() == defaultText()) {
        TextBox::setText("");
    }
    TextBox::onFocusInEvent();
    showInput(true);
}

void DisplayNameTextBox::onFocusOutEvent()
{
    TextBox::onFocusOutEvent();
    showInput(false);
}

void DisplayNameTextBox::showInput(bool shown)
{
    // The input is made clear rather than hidden, so that it still takes the tap that starts an edit.
    input().setAlpha(shown ? 1 : 0);
    _label->setVisible(!shown);
}

}
