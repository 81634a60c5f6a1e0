#pragma once

#include <string>

namespace reelhaven {

/// Asks for a check of the server's in-game promotion, or announces one.
struct PromotionMessage {
    static constexpr std::string_view CHECK_PROMOTION = "CHECK_PROMOTION";
    static constexpr std::string_view PROMOTION_RECEIVED = "PROMOTION_RECEIVED";
    static constexpr std::string_view NO_PROMOTION = "NO_PROMOTION";

    std::string_view type;
    std::string title;
    std::string message;

    std::string_view selector() const { return type; }
};

}
