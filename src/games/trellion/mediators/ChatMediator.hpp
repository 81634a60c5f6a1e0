#pragma once

#include "games/trellion/mediators/ChatEvent.hpp"
#include "games/trellion/mediators/SocialMediator.hpp"

namespace reelhaven {

class PlayerService;
struct ChatMessage;

/// Carries the table's chat. The player's own lines show when they come back from the server, like everybody else's.
class ChatMediator final : public SocialMediator {
public:
    /// The longest text in either direction, in UTF-16 code units.
    static constexpr std::size_t LIMIT = 50;

    explicit ChatMediator(PlayerService& players);
    static void wire(engine::Wiring<ChatMediator>& wiring);

private:
    void onChatMessage(const ChatMessage& message);
};

}
