/*
 * Wraps a scroll text inside fixed margins and forwards text and format to it.
 */
#include "games/trellion/components/ChatBox.hpp"

#include "engine/controls/ScrollText.hpp"

namespace reelhaven {
namespace {

constexpr engine::Point MARGIN{15, 10};

}

ChatBox::ChatBox(double width, double height)
    : _text(add<engine::ScrollText>(width - 2 * MARGIN.x, height - 2 * MARGIN.y))
{
    _text->setHtml(true);
    _text->setPosition(MARGIN);
}

void ChatBox::setText(std::string text)
{
    _text->setText(std::move(text));
}

engine::Color ChatBox::color() const
{
    return _text->format().color;
}

void ChatBox::setColor(engine::Color color)
{
    // The format is set as a whole, so it is read first to keep its other fields.
    engine::TextFormat format = _text->format();
    format.color = color;
    _text->setFormat(format);
}

double ChatBox::size() const
{
    return _text->format().size;
}

void ChatBox::setSize(double size)
{
    engine::TextFormat format = _text->format();
    format.size = size;
    _text->setFormat(format);
}

bool ChatBox::textVisibility() const
{
    return _text->parent() == this;
}

void ChatBox::setTextVisibility(bool visible)
{
    if (visible) {
        addChild(_text);
    } else {
        // This only leaves the display list: _text still holds the object, ready for a later
        // return.
        _text->removeFromParent();
    }
}

void ChatBox::onDispose()
{
    // A hidden text is no child of the box, so it is disposed here explicitly.
    _text->dispose();
    Sprite::onDispose();
}

}
