/*
 * Shows each chat message as a row titled with the shortened sender name and the text, newest
 * first.
 */
#include "games/trellion/social/ChatList.hpp"

#include "infrastructure/goodies/StringUtils.hpp"

namespace reelhaven {

ChatListElement::ChatListElement(std::size_t index, const ChatEntry& entry)
    : SocialListElement(index, StringUtils::shorterGizmoName(entry.playerName) + ": " + entry.message, entry.playerId)
    , _message(entry.message)
{
}

void ChatListElement::buildParts()
{
    titleField().setMultiline(true);
    titleField().setDesignedWidth(460);
    titleField().setDesignedHeight(HEIGHT);
    titleField().setY(titleField().pivotY());
}

ChatList::ChatList()
    : ScrollComponent(SocialListElement::WIDTH, HEIGHT, BACKGROUND_COLOR)
{
}

void ChatList::addMessage(const ChatEntry& entry)
{
    // The index is the row count before insertion and isn't renumbered later, unlike the position:
    // the third message gets index 2 but stands at 0.
    unshift(engine::make<ChatListElement>(_elements.size(), entry));
    for (int position = 0; const RowPtr& row : _elements) {
        row->setY(SocialListElement::HEIGHT * position++);
    }
}

}
