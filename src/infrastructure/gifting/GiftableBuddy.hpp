#pragma once

#include <string>

namespace reelhaven {

/// Whether one player may be sent a gift now.
struct GiftableBuddy {
    static constexpr std::string_view GIFTABLE = "GIFTABLE";
    static constexpr std::string_view GIFTED = "GIFTED";

    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    std::string giftingStatus;

    bool eligible() const { return giftingStatus == GIFTABLE; }
};

}
