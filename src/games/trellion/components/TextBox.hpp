#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {
class TextInput;
}

namespace reelhaven {

/// A one-line text input that shows a placeholder while it is empty and has no focus.
class TextBox : public engine::Sprite {
public:
    static constexpr engine::EventType<> FOCUS_IN{"FOCUS_IN"};
    static constexpr engine::EventType<> FOCUS_OUT{"FOCUS_OUT"};

    /// The background may be null. The device draws every font family with its own font.
    TextBox(double width, double height, engine::ImagePtr background, std::string_view fontFamily);

    void hideDefault();
    void showDefault();

    /// Empty while the placeholder shows, which `getText` would give.
    std::string text() const;
    std::string getText() const;
    virtual void setText(std::string_view text);

    const std::string& defaultText() const { return _defaultText; }
    void setDefaultText(std::string_view text);
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool password);

    /// With such a function the enter key also takes the focus away.
    void setOnEnterFunction(engine::Lifetime& owner, std::function<void()> onEnter);

    /// The colours of the placeholder and of typed text.
    engine::Color fontDefaultColour() const { return _defaultColour; }
    virtual void setFontDefaultColour(engine::Color colour);
    engine::Color fontActiveColour() const { return _activeColour; }
    void setFontActiveColour(engine::Color colour) { _activeColour = colour; }

    const std::string& fontFamily() const { return _fontFamily; }
    double fontSize() const;
    virtual void setFontSize(double size);
    double fontYPos() const;
    void setFontYPos(double y);
    bool enabled() const;
    void setEnabled(bool enabled);

protected:
    virtual void onFocusInEvent();
    virtual void onFocusOutEvent();

    engine::TextInput& input() const { return *_input; }

private:
    void onEnter();

    engine::ImagePtr _background;
    std::shared_ptr<engine::TextInput> _input;
    std::string _fontFamily;
    std::string _defaultText = "TYPE MESSAGE HERE...";
    std::function<void()> _onEnter;
    engine::Color _activeColour = 0x000000;
    engine::Color _defaultColour = 0x808080;
    bool _password = false;
    bool _showingDefault = true;
};

}
