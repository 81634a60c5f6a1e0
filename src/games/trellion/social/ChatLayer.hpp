#pragma once

#include "games/trellion/components/ButtonOrvane.hpp"
#include "games/trellion/social/SocialLayer.hpp"

namespace reelhaven {

class TextBox;

/// Sends one phrase at a tap.
class ChatButton final : public ButtonOrvane {
public:
    explicit ChatButton(std::string_view message);

    const std::string& message() const { return _message; }

private:
    std::string _message;
};

/// The side panel's chat: a text box, the lines so far, and nine phrases.
class ChatLayer final : public SocialLayer {
public:
    /// Without a send button only the enter key sends.
    explicit ChatLayer(bool withSendButton = false);

private:
    void addTextBox(bool withSendButton);
    void addPhrases();
    void sendTypedText();

    std::shared_ptr<TextBox> _textBox;
};

}
