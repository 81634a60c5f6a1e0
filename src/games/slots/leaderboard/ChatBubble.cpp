/*
 * Lays a text field over a background picture and starts the countdown to its own disposal in the
 * constructor. A later `setText` reuses the same field and does not extend the time.
 */
#include "games/slots/leaderboard/ChatBubble.hpp"

#include "engine/core/Loop.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr Seconds TIME_SHOWN = 3s;
constexpr double MARGIN = 5;
constexpr double TAIL_HEIGHT = 12;

}

ChatBubble::ChatBubble(std::string_view text, std::string_view backgroundTexture, const Font& fontType,
                       Color fontColour)
    : _background(addPicture(*this, backgroundTexture))
{
    setName("chatBubble");
    setTouchable(false);
    // With the pivot at half the width and x equal to it, the left edge stays at 0 when the scale
    // flips to -1.
    _background->setPivotX(_background->width() / 2);
    _background->setX(_background->pivotX());

    _field = add<TextFieldOrvane>(fontType, _background->width() - 2 * MARGIN,
                                  _background->height() - 2 * MARGIN - TAIL_HEIGHT, 20);
    _field->setPosition(MARGIN, MARGIN);
    _field->setAutoScale(true);
    _field->center();
    _field->setColor(fontColour);
    setText(text);

    after(lifetime(), TIME_SHOWN, [this] { dispose(); });
}

const std::string& ChatBubble::text() const
{
    return _field->text();
}

void ChatBubble::setText(std::string_view text)
{
    _field->setText(text);
}

}
