#pragma once

#include "engine/controls/Scroller.hpp"
#include "engine/display/SystemText.hpp"

namespace engine {

/// Wrapped text in the device's font that scrolls up and down.
class ScrollText : public Scroller {
public:
    using Scroller::Scroller;

    const std::string& text() const { return _text; }
    void setText(std::string text);

    /// Of HTML the words, the line breaks and the common entities are shown, all in the one format.
    void setHtml(bool html);

    const TextFormat& format() const { return _label->format(); }

    /// The text always starts at the top.
    void setFormat(TextFormat format);

protected:
    std::optional<Point> arrangeContent() override;

private:
    std::shared_ptr<SystemText> _label =
        content().add<SystemText>(0, 0, "", TextFormat{.hAlign = HAlign::Left, .vAlign = VAlign::Top});
    std::string _text;
    bool _html = false;
};

}
