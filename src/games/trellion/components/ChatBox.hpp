#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {
class ScrollText;
}

namespace reelhaven {

/// A scrolling HTML text in the device's font.
class ChatBox : public engine::Sprite {
public:
    ChatBox(double width, double height);

    void setText(std::string text);

    engine::Color color() const;
    void setColor(engine::Color color);
    double size() const;
    void setSize(double size);

    /// The device draws every font with its own.
    const std::string& font() const { return _font; }
    void setFont(std::string font) { _font = std::move(font); }

    bool textVisibility() const;
    void setTextVisibility(bool visible);

protected:
    void onDispose() override;

private:
    std::shared_ptr<engine::ScrollText> _text;
    std::string _font;
};

}
