#pragma once

#include "games/trellion/mediators/ChatEvent.hpp"
#include "games/trellion/social/ScrollComponent.hpp"

namespace reelhaven {

/// One line of chat, beside its sender's picture.
class ChatListElement final : public SocialListElement {
public:
    ChatListElement(std::size_t index, const ChatEntry& entry);

    const std::string& message() const { return _message; }

private:
    void buildParts() override;

    std::string _message;
};

/// The table's chat, with the newest line on top.
class ChatList final : public ScrollComponent {
public:
    static constexpr double HEIGHT = 360;

    ChatList();

    void addMessage(const ChatEntry& entry);
};

}
