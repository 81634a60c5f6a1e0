#pragma once

#include "games/trellion/social/GiftRow.hpp"

namespace reelhaven {

/// A buddy to whom the player can send a gift.
class SendGiftListElement final : public GiftRow {
public:
    SendGiftListElement(std::size_t index, std::string playerId, std::string playerName)
        : GiftRow(Kind::Send, index, std::move(playerName), "", std::move(playerId))
    {
    }

private:
    void buildParts() override { addSendButton(RIGHT_SLOT); }
    std::string formatName(const std::string& name) const override { return formatPlayerName(name); }
};

}
