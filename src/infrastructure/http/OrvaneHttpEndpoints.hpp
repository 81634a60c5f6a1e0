/*
 * Holds the paths of the web API and declares the functions that complete them. A path with
 * placeholders is filled first and then appended to a base URL; one without them can be appended
 * directly. The groups differ in which base they belong to, so a constant alone does not tell the
 * whole address.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The paths of the web API. They follow the server URL as they are written, so a leading slash is sent doubled.
namespace reelhaven::OrvaneHttpEndpoints {

/// Puts each argument, percent-encoded, in place of "{0}", "{1}" and so on. A named placeholder such as "{PROVIDER}"
/// takes the first argument.
std::string fill(std::string_view path, const std::vector<std::string>& arguments);

/// The address of the remote configuration. The base URL is taken as it is.
std::string configurationUrl(std::string_view baseUrl, std::string apiVersion, std::string platform,
                             std::string gameType, std::string clientId);

// Log-in, account and player. The avatars are relative to the content URL.
inline constexpr const char* AUTH_ENDPOINT = "web-login/login/{0}/{1}/{2}";
// The version is part of each path, and neighbours differ: 1.1 here, 1.0 for the conversion below.
// A shared prefix would break one of them.
inline constexpr const char* GUEST_REGISTRATION_ENDPOINT = "api/1.1/registration/guest/create";
// The placeholder has no number, so a list of one argument, "x", gives "guest/convert/x" at the
// end.
inline constexpr const char* GUEST_CONVERSION_ENDPOINT = "api/1.0/registration/guest/convert/{PROVIDER}";
// Needs two arguments in this order; with just one, "{1}" would stay in the address that is sent.
inline constexpr const char* LOGOUT_ENDPOINT = "public/logout/{0}/{1}";
inline constexpr const char* RESET_PASSWORD_ENDPOINT = "/api/1.0/player/transactions/reset-password";
// After a server URL that ends in a slash this gives "//mobile/...", as nothing trims either side.
inline constexpr const char* DISPLAY_NAME = "/mobile/playerProfile/displayName";
inline constexpr const char* GAME_SERVER_BALANCE = "api/1.0/player/balance";
inline constexpr const char* PLAYER_DETAILS_ENDPOINT = "api/1.0/social/players";
inline constexpr const char* BUDDIES_NAMES_ENDPOINT = "api/1.0/social/buddiesNames";
inline constexpr const char* GET_BONUS_STATUS = "api/1.0/bonus/status";
inline constexpr const char* COLLECT_BONUS = "api/1.0/bonus/collect";
// The avatar upload posts a multipart body here, built apart from the form and text requests.
inline constexpr const char* PLAYER_PICTURE = "api/1.0/player/picture";
inline constexpr const char* AVATAR_IMAGE = "avatars/";

// A whole URL: see `configurationUrl`.
inline constexpr const char* BASE_CONFIG_ENDPOINT = "{0}/api/{1}/configuration/{2}/{3}/{4}";

// Commands and tables
inline constexpr const char* GAME_SERVER_GAME_COMMAND = "api/1.0/game/send-command";
// The three command paths differ in a single segment. The service that posts commands takes the
// path from its caller, so the choice of constant alone decides where a text lands.
inline constexpr const char* GAME_SERVER_COMMUNITY = "api/1.0/social/send-command";
inline constexpr const char* GAME_SERVER_CHAT = "api/1.0/chat/send-command";
inline constexpr const char* TABLE_LOCATOR = "api/1.0/table/locate";

// Chips store
inline constexpr const char* PRODUCT_REQUEST_ENDPOINT = "api/1.0/payments/products/{PLATFORM}";
// Takes one argument, like the Amazon path below, but the two are shaped differently: the argument
// is followed by "google/purchases" here and by "purchase/start" there.
inline constexpr const char* INITIATE_PURCHASE_ENDPOINT = "api/1.0/payments/{0}/google/purchases";
inline constexpr const char* INITIATE_PURCHASE_ENDPOINT_AMAZON = "api/1.0/payments/{PLATFORM}/purchase/start";
inline constexpr const char* CREDIT_CHIPS_ENDPOINT = "api/1.0/payments/android/{0}/receipt";
// Differs from the constant above in the version alone, 2.0 against 1.0, so a mix-up still yields
// a well-formed address.
inline constexpr const char* CREDIT_CHIPS_ENDPOINT_AMAZON = "api/2.0/payments/android/{0}/receipt";
// Has neither version nor placeholder; filling it would return it unchanged.
inline constexpr const char* CREDIT_CHIPS_ENDPOINT_IOS = "payment/itunes/transactionReceipt";
inline constexpr const char* LOG_FAILURE_ENDPOINT = "api/1.0/payments/android/{0}/failure";
inline constexpr const char* CLIENT_ERROR_LOG = "/api/1.0/log/error";

// Buddies, gifts and invitations
inline constexpr const char* BUDDIES_PER_PAGE_ENDPOINT = "api/1.0/social/pagedBuddyNames";
// Filled by its first argument, as the placeholder's name plays no part in the lookup.
inline constexpr const char* SYNC_BUDDIES_ENDPOINT = "api/1.0/social/syncBuddies/{PROVIDER}";
inline constexpr const char* RANDOM_PLAYERS = "/lobbyCommand/globalPlayers";
// Differs from `PLAYER_DETAILS_ENDPOINT` in lacking the "api/1.0/" prefix.
inline constexpr const char* LEGACY_PLAYER_DETAILS_ENDPOINT = "social/players";
inline constexpr const char* EXTERNAL_PLAYER_REGISTRATION_STATUS_ENDPOINT = "api/1.0/external/check_registered/{0}";
inline constexpr const char* LOAD_ALL_GIFT_TYPES_ENDPOINT = "api/1.1/gifting/get";
// The order of the arguments counts: "a" and "b" give "collect/a/b".
inline constexpr const char* COLLECT_GIFT_ENDPOINT = "api/1.0/gifting/collect/{0}/{1}";
// Takes one argument where the path above takes two.
inline constexpr const char* COLLECT_APP_TO_USER_GIFT_ENDPOINT = "/api/1.0/gifting/collectAppToUser/{0}";
inline constexpr const char* SEND_GIFTS_ENDPOINT = "api/1.0/gifting/send";
inline constexpr const char* ACKNOWLEDGE_GIFTS_ENDPOINT = "api/1.0/gifting/acknowledge";
inline constexpr const char* GIFTING_STATUS_ENDPOINT = "api/1.0/gifting/status";
inline constexpr const char* COLLECTION_ROLLOVER_TIME = "api/1.0/gifting/endOfGiftingPeriod";
inline constexpr const char* INVITATIONS_TEXT = "invitation/text";
inline constexpr const char* EMAIL_INVITATIONS_ENDPOINT = "invitation/inviteViaEmail";
inline constexpr const char* TRACK_INVITATIONS_ENDPOINT = "api/1.0/invitation/{0}";

// Relative to the gifting service's own base URL
inline constexpr const char* GIFTING_API_AVAILABLE_APP_GIFTS = "gifting/v1/app-gifts";
// The client's gifting call does not add the host; it passes the request on as it is, so the URL
// must already start with the gifting base URL.
inline constexpr const char* GIFTING_API_COLLECT_GIFT = "gifting/v1/app-gifts/collect/{0}";

// Push notifications
inline constexpr const char* PUSH_REGISTRATION = "api/1.1/message/registration";

// Tournaments
inline constexpr const char* NEXT_TOURNAMENT_ENDPOINT = "/api/1.0/tournament/next/{0}";
// The placeholder stands in the middle, so the path cannot be made by appending the argument to a
// prefix.
inline constexpr const char* TOURNAMENT_REGISTRATION_ENDPOINT = "/api/1.0/tournament/{0}/register";
inline constexpr const char* UNREGISTER_FROM_TOURNAMENT_ENDPOINT = "/api/1.0/tournament/{0}/deregister";
// With the arguments "7" and "9" this ends in "tournament/7/status/9".
inline constexpr const char* TOURNAMENT_STATUS_ENDPOINT = "/api/1.0/tournament/{0}/status/{1}";
// "gameType" is not a number, so the first argument is used, just as for "{0}".
inline constexpr const char* TOURNAMENT_SCHEDULE_ENDPOINT = "/api/1.0/tournament/schedule/{gameType}";
inline constexpr const char* TOURNAMENT_NEXT_BY_VARIATION = "api/1.0/tournament/next/by-variation/{0}";
inline constexpr const char* TOURNAMENT_DETAILS = "api/1.0/tournament/{0}";
inline constexpr const char* TOURNAMENT_MEDALS_AND_TROPHIES = "api/1.0/achievement/trophies/summary/{0}";
inline constexpr const char* TOURNAMENT_LEADERBOARD_SUMMARY = "/api/1.0/tournament/leaderboard/{0}";
inline constexpr const char* TOURNAMENT_LEADERBOARD_HALL_OF_FAME = "/api/1.0/tournament/hall-of-fame/{0}";

// Paths of the web API that this client does not request
inline constexpr const char* ANALYTICS_ENDPOINT = "api/1.0/analytics/record";
inline constexpr const char* COLLECTION_STATUS_ENDPOINT = "api/1.0/gifting/pushPlayerCollectionStatus";
inline constexpr const char* FACEBOOK_USERS_REGISTRATION_STATUS_ENDPOINT = "invitation/registered/facebook";
// Another name for the same text, so a change to `BASE_CONFIG_ENDPOINT` shows here as well.
inline constexpr const char* ENDPOINT = BASE_CONFIG_ENDPOINT;
inline constexpr const char* TOP_UP_ACK = "dailyAward/topUpAcknowledged";
inline constexpr const char* TOP_UP_RESULT = "dailyAward/topUpResult";
inline constexpr const char* GAME_SERVER_PING_SESSION = "api/1.0/ping";
inline constexpr const char* PLAYER_PICTURE_AND_LEVEL = "api/1.0/player/picture-and-level";

}
