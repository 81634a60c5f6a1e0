#pragma once

#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/SystemText.hpp"

namespace engine {

struct KeyEvent;

/// One line of text that the player edits, in the device's font and from the top left of its box. A touch on it gives
/// it the focus, and a touch elsewhere takes that away.
class TextInput : public Sprite {
public:
    static constexpr EventType<> FOCUS_IN{"focusIn"};
    static constexpr EventType<> FOCUS_OUT{"focusOut"};
    static constexpr EventType<> ENTER{"enter"};

    /// Typing stops at this many characters.
    static constexpr std::size_t MAX_LENGTH = 1000;

    TextInput(double width, double height);

    std::string text() const;

    /// Puts the caret at the end.
    void setText(std::string_view text);

    double fontSize() const { return _label->format().size; }
    void setFontSize(double size);
    Color color() const { return _label->format().color; }
    void setColor(Color color);

    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool password);

    /// A disabled input loses the focus and cannot get it.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    bool hasFocus() const { return _focused; }
    void setFocus();
    void clearFocus();

    /// These change the box, and scale nothing.
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.apply(_box); }
    Node* hitTest(Point point) override { return acceptsTouchAt(point) && _box.contains(point) ? this : nullptr; }

private:
    void onTouch(const Touch& touch);
    void onRemovedFromStage();
    void onKey(const KeyEvent& event);
    void insert(std::string_view typed);
    void refresh();

    /// The characters from one index up to another, as they are displayed.
    std::string displayed(std::size_t from, std::size_t to) const;
    double widthOf(std::size_t from, std::size_t to) const { return _label->measure(displayed(from, to)); }

    Rectangle _box;
    std::shared_ptr<SystemText> _label =
        add<SystemText>(0, 0, "", TextFormat{.hAlign = HAlign::Left, .vAlign = VAlign::Top, .wordWrap = false});
    QuadPtr _caret = add<Quad>(0, 0, BLACK);
    std::u32string _characters;
    std::size_t _caretIndex = 0;

    /// A text that is too long for the box is shown from here on.
    std::size_t _firstShown = 0;
    bool _password = false;
    bool _enabled = true;
    bool _focused = false;
    Handle _blinking;
    ChildLifetime _whileFocused{lifetime()};
};

}
