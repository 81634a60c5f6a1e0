/*
 * Gives the texts for what happens in the game: moving between lobby and game, betting, buddies,
 * gifts, chips, the login popup, levels and loading. Changing a constant's name leaves the tracked
 * event as it was, but changing its text makes another event of it, since trackEvent writes the
 * text it is given into the URL.
 */
#pragma once

#include <string_view>

/// The names of the events that the game tracks.
namespace reelhaven::RHOrvaneTrackerEvents {

inline constexpr std::string_view ENTER_LOBBY = "rh_enterlobby";
inline constexpr std::string_view ENTER_GAME_LOADER = "rh_entergameloader";
inline constexpr std::string_view ENTER_GAME = "rh_entergame";
inline constexpr std::string_view SPIN = "rh_spin";
inline constexpr std::string_view AUTOSPIN = "rh_autospin";
// The tracked text speaks of won and lost, so look for "rh_wonlost" in tracked URLs and not for
// the constant's name.
inline constexpr std::string_view BET_SETLED = "rh_wonlost";
inline constexpr std::string_view BUDDIES_POPUP = "rh_buddies";
inline constexpr std::string_view BUDDY_ACCEPT = "rh_buddyaccept";
inline constexpr std::string_view BUDDY_IGNORE = "rh_buddyignore";
inline constexpr std::string_view BUDDY_JOIN = "rh_buddyjoin";
inline constexpr std::string_view BUDDY_SEND_INVITE = "rh_buddysendinvitation";
inline constexpr std::string_view BUDDY_GIFT = "rh_buddygift";
inline constexpr std::string_view BUDDY_REMOVE = "rh_buddyremove";
inline constexpr std::string_view GIFTS_POPUP = "rh_giftspopup";
inline constexpr std::string_view GIFT_COLLECT = "rh_giftcollect";
inline constexpr std::string_view GIFT_SEND_BACK = "rh_giftsentback";
inline constexpr std::string_view CHIP_STORE = "rh_chipstore";
inline constexpr std::string_view CHIPS_SELECTED = "rh_chipspackageselected";
inline constexpr std::string_view CHIPS_CONFIRMED = "rh_chipspackageconfirmed";
inline constexpr std::string_view FREE_CHIPS = "rh_freechips";
inline constexpr std::string_view LOGIN_POPUP_OPENED_AUTOMATICALY = "rh_accpopauto";
inline constexpr std::string_view LOGIN_POPUP_OPENED_BY_USER = "rh_accpopuser";
// The popup's two ways out are kept apart: this text names the cross, the next one the "maybe
// later" choice.
inline constexpr std::string_view LOGIN_POPUP_CLOSED = "rh_accpopdismisscross";
inline constexpr std::string_view LOGIN_POPUP_DISMISSED = "rh_accpopdismissmaybelater";
inline constexpr std::string_view LOGIN_POPUP_FACEBOOK_BUTTON = "rh_accpopfbbutton";
inline constexpr std::string_view LOGIN_POPUP_ORVANE_BUTTON = "rh_accpopovbutton";
inline constexpr std::string_view GAME_LEVEL_UP = "rh_levelup";
inline constexpr std::string_view GAME_LOADING_STARTED = "rh_startopen";
// APP_OPENED in OrvaneTrackingEvent has this text too, so evt alone does not tell the two apart.
inline constexpr std::string_view GAME_LOADING_FINISHED = "rh_opened";
inline constexpr std::string_view APP_LOADING_STARTED = "rh_startload";
inline constexpr std::string_view APP_LOADING_FINISHED = "rh_loaded";
inline constexpr std::string_view LOG_OUT = "rh_logout";

}
