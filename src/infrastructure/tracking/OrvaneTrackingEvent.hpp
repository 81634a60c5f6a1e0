/*
 * Fixes the texts that stand for the infrastructure's events, along with one storage key. The
 * event constants have the type that trackEvent takes, and it writes the text unchanged into the
 * URL's evt field, so altering a value renames the event for whatever reads those URLs.
 */
#pragma once

#include <string_view>

/// The names of the events that the infrastructure tracks.
namespace reelhaven::OrvaneTrackingEvent {

/// The storage key of the installation's tracking id.
inline constexpr const char* TRACKING_ID = "tracking_id";

// RHOrvaneTrackerEvents holds the same two loading texts under the same names, so a change to this
// pair must be made there too to keep them equal.
inline constexpr std::string_view APP_LOADING_STARTED = "rh_startload";
inline constexpr std::string_view APP_LOADING_FINISHED = "rh_loaded";
inline constexpr std::string_view APP_OPENED = "rh_opened";
inline constexpr std::string_view APP_ACTIVATED = "rh_activated";
inline constexpr std::string_view APP_DEACTIVATED = "rh_deactivated";
inline constexpr std::string_view LIGHTSTREAMER_START_CONNECTING = "lightstreamer_start_connecting";
inline constexpr std::string_view LIGHTSTREAMER_START_STREAMING = "lightstreamer_start_streaming";
inline constexpr std::string_view LIGHTSTREAMER_CONNECTION_ERROR = "lightstreamer_connection_error";
inline constexpr std::string_view LOGIN_CONVERTING_GUEST_TO_FACEBOOK_SUCCESSFUL = "rh_accpopfbconvertsuccess";
inline constexpr std::string_view LOGIN_CONVERTING_GUEST_TO_FACEBOOK_FAILED = "rh_accpopfbconvertfailure";
inline constexpr std::string_view LOGIN_WITH_FACEBOOK_SUCCESSFUL = "rh_accpopfbloginsuccess";
inline constexpr std::string_view LOGIN_WITH_FACEBOOK_FAILED = "rh_accpopfbloginfailure";
inline constexpr std::string_view LOGIN_WITH_ORVANE_SUCCESSFUL = "rh_accpopovloginsuccess";
inline constexpr std::string_view LOGIN_WITH_ORVANE_FAILED = "rh_accpopovloginfailure";
inline constexpr std::string_view LOGIN_SUCCESSFUL = "rh_login";

}
