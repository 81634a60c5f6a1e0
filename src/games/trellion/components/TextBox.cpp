/*
 * Runs a one-line input whose single text serves for both the placeholder and the typed words.
 * `_showingDefault` tells which of the two the input holds, and `hideDefault` and `showDefault`
 * change it together with the text, the colour and the password mask. The input's focus events go
 * through these two first and are then passed on to the box's own listeners.
 */
#include "games/trellion/components/TextBox.hpp"

#include "engine/controls/TextInput.hpp"
#include "engine/core/Callback.hpp"

namespace reelhaven {
namespace {

constexpr double SIDE_MARGIN = 15;
constexpr double TOP_SHARE = 0.05;
constexpr double FONT_SHARE = 0.7;

}

// The background is added before the input and so lies under it. In a box of 200 by 40 the input
// is 170 wide, its top is at 2 and its font size is 28.
TextBox::TextBox(double width, double height, engine::ImagePtr background, std::string_view fontFamily)
    : _background(addChild(std::move(background)))
    , _input(add<engine::TextInput>(width - 2 * SIDE_MARGIN, height))
    , _fontFamily(fontFamily)
{
    if (_background) {
        _background->setSize(width, height);
    }
    _input->setPosition(SIDE_MARGIN, height * TOP_SHARE);
    _input->setFontSize(height * FONT_SHARE);
    _input->setColor(_defaultColour);
    _input->setText(_defaultText);
    _input->addEventListener(engine::TextInput::FOCUS_IN, this, &TextBox::onFocusInEvent);
    _input->addEventListener(engine::TextInput::FOCUS_OUT, this, &TextBox::onFocusOutEvent);
    _input->addEventListener(engine::TextInput::ENTER, this, &TextBox::onEnter);
}

void TextBox::onFocusInEvent()
{
    hideDefault();
    dispatchEvent(FOCUS_IN);
}

void TextBox::onFocusOutEvent()
{
    showDefault();
    dispatchEvent(FOCUS_OUT);
}

void TextBox::onEnter()
{
    // A copy is called, so that the action may set another enter function without destroying the
    // one that is running.
    if (const auto action = _onEnter) {
        action();
        _input->clearFocus();
    } else {
        // The placeholder stays away while the input has the focus, or the next key would be added to it.
        dispatchEvent(FOCUS_OUT);
    }
}

void TextBox::hideDefault()
{
    // The test clears the flag as well, so a second call does nothing and typed text is not wiped.
    if (std::exchange(_showingDefault, false)) {
        _input->setColor(_activeColour);
        _input->setText("");
        _input->setDisplayAsPassword(_password);
    }
}

void TextBox::showDefault()
{
    if (_input->text().empty()) {
        _showingDefault = true;
        _input->setColor(_defaultColour);
        _input->setText(_defaultText);
        // The mask comes off so that the placeholder can be read; `hideDefault` puts it back from
        // `_password`.
        _input->setDisplayAsPassword(false);
    }
}

std::string TextBox::text() const
{
    return _showingDefault ? "" : _input->text();
}

std::string TextBox::getText() const
{
    return _input->text();
}

void TextBox::setText(std::string_view text)
{
    if (!text.empty()) {
        hideDefault();
    }
    _input->setText(text);
}

void TextBox::setDefaultText(std::string_view text)
{
    _defaultText = text;
    if (_showingDefault) {
        _input->setText(text);
    }
}

void TextBox::setDisplayAsPassword(bool password)
{
    _password = password;
    _input->setDisplayAsPassword(password && !_showingDefault);
}

void TextBox::setOnEnterFunction(engine::Lifetime& owner, std::function<void()> onEnter)
{
    // An empty function takes the handler away, and the enter key dispatches FOCUS_OUT again.
    _onEnter = onEnter ? engine::owned<>(owner, std::move(onEnter)) : nullptr;
}

void TextBox::setFontDefaultColour(engine::Color colour)
{
    _defaultColour = colour;
    _input->setColor(colour);
}

double TextBox::fontSize() const
{
    return _input->fontSize();
}

void TextBox::setFontSize(double size)
{
    _input->setFontSize(size);
}

double TextBox::fontYPos() const
{
    return _input->y();
}

void TextBox::setFontYPos(double y)
{
    constexpr double HEIGHT_LOSS = 1.4;

    // With a background 40 high, a y of 5 makes the input 40 - 1.4 * 5 = 33 high. Without a
    // background the height stays as it was.
    _input->setY(y);
    if (_background) {
        _input->setHeight(_background->height() - HEIGHT_LOSS * y);
    }
}

bool TextBox::enabled() const
{
    return _input->enabled();
}

void TextBox::setEnabled(bool enabled)
{
    _input->setEnabled(enabled);
}

}
