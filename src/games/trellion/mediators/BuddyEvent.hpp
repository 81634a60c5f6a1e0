/*
 * Defines the typed events through which views and BuddyMediator talk. A view dispatches a
 * request, and the mediator answers most requests with an event on that same view. Changes in the
 * store arrive as broadcasts that no view asked for.
 */
#pragma once

#include "engine/display/Event.hpp"
#include "infrastructure/player/PlayerDetails.hpp"

#include <memory>

namespace reelhaven {

/// The buddy store's own record, which it keeps up to date.
using BuddyPtr = std::shared_ptr<const PlayerDetails>;
using Buddies = std::vector<BuddyPtr>;

/// What views ask of BuddyMediator, and what it tells them. A text is a player's id.
struct BuddyEvent {
    template <typename Data = engine::NoData>
    using Type = const engine::EventType<Data>;
    // Bubbling lets a request rise from the view that sends it to a listener higher in the display
    // tree.
    static constexpr auto UP = engine::Bubbles::Yes;

    static constexpr Type<> REQUEST_NUMBER_OF_ONLINE_BUDDIES{"request_number_of_online_buddies", UP};
    static constexpr Type<> REQUEST_NUMBER_OF_OFFLINE_BUDDIES{"request_number_of_offline_buddies", UP};
    static constexpr Type<int> UPDATE_NUMBER_OF_ONLINE_BUDDIES{"update_number_of_online_buddies", UP};
    static constexpr Type<int> UPDATE_NUMBER_OF_OFFLINE_BUDDIES{"update_number_of_offline_buddies", UP};
    static constexpr Type<> REQUEST_ALL_BUDDIES{"request_all_buddies", UP};
    static constexpr Type<> REQUEST_ONLINE_BUDDIES{"request_online_buddies", UP};
    static constexpr Type<> REQUEST_OFFLINE_BUDDIES{"request_offline_buddies", UP};
    static constexpr Type<> REQUEST_ONLINE_RANDOM_PLAYERS{"request_online_random_players", UP};
    static constexpr Type<> REQUEST_BUDDY_REQUESTS{"request_buddy_requests", UP};
    static constexpr Type<std::string> REQUEST_PLAYER_DETAILS{"request_player_details", UP};
    static constexpr Type<std::string> REQUEST_PLAYER_GIFTABLE{"request_player_giftable", UP};
    // Answers the requests for all, online, offline and random players and for buddy requests, and
    // is broadcast after a load as well. It does not say which list it carries, so a view must
    // know what it asked for.
    static constexpr Type<Buddies> UPDATE_BUDDIES{"update_buddies", UP};
    // Carries the table itself instead of a player's id, and gets no reply event.
    static constexpr Type<PlayerLocation> JOIN_BUDDY{"join_buddy", UP};
    static constexpr Type<std::string> ACCEPT_REQUEST{"accept_request", UP};
    static constexpr Type<std::string> REJECT_REQUEST{"reject_request", UP};
    static constexpr Type<> REQUEST_AMOUNT_OF_REQUESTS{"request_amount_of_requests", UP};
    static constexpr Type<int> UPDATE_AMOUNT_OF_REQUESTS{"update_amount_of_requests", UP};
    static constexpr Type<BuddyPtr> PLAYER_ONLINE_STATUS{"player_online_status", UP};
    // Carries a copy of the record, so later changes in the store do not show in it, unlike in the
    // events that carry a BuddyPtr.
    static constexpr Type<PlayerDetails> PLAYER_DETAILS_LOADED{"player_details_loaded", UP};
    // Carries the flag without the player's id, so a view that asks about several players cannot
    // tell the answers apart.
    static constexpr Type<bool> PLAYER_GIFTABLE_LOADED{"player_giftable_loaded", UP};
    static constexpr Type<BuddyPtr> RELATIONSHIP_STATUS_CHANGED{"relationship_status_changed", UP};
    static constexpr Type<BuddyPtr> PLAYER_STATUS_CHANGED{"player_status_changed", UP};
};

}
