#pragma once

#include "engine/display/Event.hpp"
#include "infrastructure/bonus/BonusService.hpp"
#include "infrastructure/gifting/Gifts.hpp"

namespace reelhaven {

/// What views ask of GiftingMediator, and what it tells them. An object of it is the same news on the message bus.
struct GiftEvent {
    template <typename Data = engine::NoData>
    using Type = const engine::EventType<Data>;
    static constexpr auto UP = engine::Bubbles::Yes;

    /// These three carry the player's id.
    static constexpr Type<std::string> SEND_GIFT{"send_gift", UP};
    static constexpr Type<std::string> GIFT_SENT{"gift_sent", UP};
    static constexpr Type<std::string> FAILED_TO_SEND_GIFT{"failed_to_send_gift", UP};

    static constexpr Type<> REQUEST_GIFTS{"request_gifts", UP};
    static constexpr Type<GiftLists> UPDATE_GIFTS{"update_gifts", UP};

    /// A text is the gift's id. The failure of a gift from the game has none.
    static constexpr Type<std::string> COLLECT_FIXED{"collect_fixed", UP};
    static constexpr Type<std::string> COLLECT_RANDOM{"collect_random", UP};
    static constexpr Type<AppToUserGift> COLLECT_APP_TO_USER_GIFT{"collect_app_to_user_gift", UP};
    static constexpr Type<GiftReward> GIFT_COLLECTED{"gift_collected", UP};
    static constexpr Type<BonusStatus> BONUS_GIFT_COLLECTED{"bonus_gift_collected", UP};
    static constexpr Type<engine::OptionalText> FAILED_TO_COLLECT_GIFT{"failed_to_collect_gift", UP};
    static constexpr Type<std::string> GIFT_EXPIRED{"gift_expired", UP};

    /// The collections that the period still allows, and the gifts that wait.
    static constexpr Type<> REQUEST_REMAINING_GIFTS_TO_COLLECT_TODAY{"request_remaining_gifts_to_collect_today", UP};
    static constexpr Type<int> UPDATE_REMAINING_GIFTS_TO_COLLECT_TODAY{"update_remaining_gifts_to_collect_today", UP};
    static constexpr Type<> REQUEST_GIFTS_TO_COLLECT_TODAY{"request_gifts_to_collect_today", UP};
    static constexpr Type<int> UPDATE_GIFTS_TO_COLLECT_TODAY{"update_gifts_to_collect_today", UP};

    /// The end of the period, in milliseconds since 1970.
    static constexpr Type<> LOAD_ROLL_OVER_TIME{"load_roll_over_time", UP};
    static constexpr Type<double> UPDATE_ROLL_OVER_TIME{"update_roll_over_time", UP};

    /// The whole seconds to the next timed bonus.
    static constexpr Type<> REQUEST_BONUS_GIFT{"request_bonus_gift", UP};
    static constexpr Type<double> BONUS_GIFT{"bonus_gift", UP};
    static constexpr Type<> COLLECT_BONUS_GIFT{"collect_bonus_gift", UP};

    std::string_view eventType;
    std::string playerId;

    std::string_view selector() const { return eventType; }
};

}
