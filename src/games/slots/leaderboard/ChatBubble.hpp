#pragma once

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

#include <string>
#include <string_view>

namespace reelhaven {

class TextFieldOrvane;
struct Font;

/// A seated player's chat message. It disposes itself after a few seconds.
class ChatBubble : public engine::Sprite {
public:
    const std::string& text() const;
    void setText(std::string_view text);

    /// Mirrors the background in place.
    void setTailOnRight(bool onRight) { _background->setScaleX(onRight ? -1 : 1); }

protected:
    ChatBubble(std::string_view text, std::string_view backgroundTexture, const Font& fontType,
               engine::Color fontColour);

private:
    engine::ImagePtr _background;
    std::shared_ptr<TextFieldOrvane> _field;
};

}
