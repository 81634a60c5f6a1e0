/*
 * Edits one line of text as code points, so that the caret index counts characters and not bytes.
 * Touches, keys and setters that change the characters, the caret or the box then call refresh(),
 * which works out afresh what part is shown and where the caret stands. The focus passes between
 * inputs through an event on the stage's root: the new holder dispatches it first, and the old
 * one, which listens there, lets go. What listens or blinks during editing hangs on _whileFocused
 * and ends with it.
 */
#include "engine/controls/TextInput.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Keyboard.hpp"

namespace engine {
namespace {

/// Dispatched on the stage's root by an input that wants the focus.
constexpr EventType<> FOCUS_WANTED{"focusWanted"};

constexpr char32_t PASSWORD_BULLET = U'\u2022';
constexpr double CARET_WIDTH = 2;
constexpr Seconds BLINK_INTERVAL = 0.5s;

bool isControl(char32_t character)
{
    return character < U' ' || (character >= U'\x7F' && character < U'\u00A0');
}

bool isBeingDisposed(const Node* node)
{
    return node && (node->disposed() || isBeingDisposed(node->parent()));
}

}

TextInput::TextInput(double width, double height)
    : _box{0, 0, width, height}
{
    addEventListener(TOUCH, this, &TextInput::onTouch);
    addEventListener(REMOVED_FROM_STAGE, this, &TextInput::onRemovedFromStage);
    refresh();
}

std::string TextInput::text() const
{
    return toUtf8(_characters);
}

void TextInput::setText(std::string_view text)
{
    _characters = toCodePoints(text);
    // The old index may lie beyond the new text's end, where erase() and insert() would throw.
    _caretIndex = _characters.size();
    refresh();
}

void TextInput::setFontSize(double size)
{
    TextFormat format = _label->format();
    format.size = size;
    _label->setFormat(format);
    refresh();
}

void TextInput::setColor(Color color)
{
    TextFormat format = _label->format();
    format.color = color;
    _label->setFormat(format);
    _caret->setColor(color);
}

void TextInput::setDisplayAsPassword(bool password)
{
    _password = password;
    refresh();
}

void TextInput::setEnabled(bool enabled)
{
    // This comes first, so that a FOCUS_OUT listener that asks for the focus again is turned away.
    _enabled = enabled;
    if (!enabled) {
        clearFocus();
    }
}

void TextInput::setFocus()
{
    if (_focused || !_enabled) {
        return;
    }
    const Stage& stage = Stage::current();
    // Goes out before this input listens for it, or the input would take the focus from itself.
    stage.root().dispatchEvent(FOCUS_WANTED);

    _focused = true;
    stage.root().on(FOCUS_WANTED, _whileFocused, [this] { clearFocus(); });
    stage.root().on(TOUCH, _whileFocused, [this](const Event<Touch>& event) {
        if (event.data.phase == TouchPhase::Began && !contains(event.target)) {
            clearFocus();
        }
    });
    stage.keyboard().keyDown.connect(_whileFocused, [this](const KeyEvent& event) { onKey(event); });
    stage.keyboard().textTyped.connect(_whileFocused, [this](std::string_view typed) { insert(typed); });
    refresh();
    dispatchEvent(FOCUS_IN);
}

void TextInput::clearFocus()
{
    if (std::exchange(_focused, false)) {
        _whileFocused.cancelAll();
        refresh();
        dispatchEvent(FOCUS_OUT);
    }
}

void TextInput::setWidth(double width)
{
    _box.width = width;
    refresh();
}

void TextInput::setHeight(double height)
{
    _box.height = height;
    refresh();
}

void TextInput::onTouch(const Touch& touch)
{
    if (touch.phase != TouchPhase::Began || !_enabled) {
        return;
    }
    const double x = globalToLocal(touch.position).x;
    // The caret goes to the gap nearest to the touch, as a character is passed once its middle
    // lies left of x. With characters 10 wide, x = 14 passes the first (5 < 14) but not the second
    // (15), so the caret lands at 1.
    _caretIndex = _firstShown;
    while (_caretIndex < _characters.size() &&
           widthOf(_firstShown, _caretIndex) + widthOf(_caretIndex, _caretIndex + 1) / 2 < x) {
        ++_caretIndex;
    }
    // Needed for an input that already has the focus, since setFocus() then returns at once.
    refresh();
    setFocus();
}

void TextInput::onRemovedFromStage()
{
    // A view that is being taken apart must not be told that editing is finished.
    if (!isBeingDisposed(this)) {
        clearFocus();
    }
}

void TextInput::onKey(const KeyEvent& event)
{
    switch (event.key) {
    case Key::Enter:
        dispatchEvent(ENTER);
        return;
    case Key::Backspace:
        if (_caretIndex > 0) {
            _characters.erase(--_caretIndex, 1);
        }
        break;
    case Key::Delete:
        _characters.erase(_caretIndex, 1);
        break;
    case Key::Left:
        // The index is unsigned, so 0 must be raised to 1 before the subtraction or it would wrap
        // round.
        _caretIndex = std::max<std::size_t>(_caretIndex, 1) - 1;
        break;
    case Key::Right:
        _caretIndex = std::min(_caretIndex + 1, _characters.size());
        break;
    case Key::Home:
        _caretIndex = 0;
        break;
    case Key::End:
        _caretIndex = _characters.size();
        break;
    case Key::Back:
    case Key::Other:
        return;
    }
    refresh();
}

void TextInput::insert(std::string_view typed)
{
    for (const char32_t character : toCodePoints(typed)) {
        if (!isControl(character) && _characters.size() < MAX_LENGTH) {
            _characters.insert(_caretIndex++, 1, character);
        }
    }
    refresh();
}

void TextInput::refresh()
{
    // While editing, the caret stays in sight and no room is left empty after the text's end.
    const double room = _box.width - CARET_WIDTH;
    // Walks left from the caret: down to the old start as long as the caret still fits, and
    // further only if the whole rest of the text fits too. With room for 50 and ten characters 10
    // wide, a caret at the end gives start 5. Moving it to 7 keeps 5. Deleting the last character
    // instead gives 4, as the five from there fill the room.
    const std::size_t keptStart = _focused ? std::min(_firstShown, _caretIndex) : 0;
    _firstShown = _focused ? _caretIndex : 0;
    while (_firstShown > 0 &&
           widthOf(_firstShown - 1, _firstShown > keptStart ? _caretIndex : _characters.size()) <= room) {
        --_firstShown;
    }

    // No character is much narrower than this, so the rest would be cut off anyway.
    const double narrowest = fontSize() / 8;
    const auto mostShown = static_cast<std::size_t>(clampToInt(_box.width / narrowest, 1, MAX_LENGTH));
    _label->setText(displayed(_firstShown, _firstShown + mostShown));
    _label->setSize(_box.width, _box.height);
    setMask(_box);

    // Each refresh starts the blinking anew, so the caret stays visible for a full interval after
    // a key.
    _blinking.cancel();
    _caret->setVisible(_focused);
    if (_focused) {
        _caret->readjustSize(CARET_WIDTH, _label->textBounds().height);
        _caret->setX(widthOf(_firstShown, _caretIndex));
        _blinking = every(_whileFocused, BLINK_INTERVAL, [this] { _caret->setVisible(!_caret->visible()); });
    }
}

std::string TextInput::displayed(std::size_t from, std::size_t to) const
{
    // An end beyond the text is cut off by substr(), so callers need not check it.
    const std::u32string part = _characters.substr(from, to - from);
    return toUtf8(_password ? std::u32string(part.size(), PASSWORD_BULLET) : part);
}

}
