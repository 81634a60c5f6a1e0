/*
 * Gives failures the numbers that makeError stores and codeOf hands back, so that handlers can
 * compare a code instead of a message. Above the general codes, whole division by 1000 usually
 * yields the group, as 11008 / 1000 = 11. Search the entire list before adding a code, because the
 * compiler accepts two constants with the same number. Renaming a constant leaves the logged
 * number as it was, while renumbering it breaks the link with entries logged under the old one.
 */
#pragma once

/// The numeric codes of OrvaneError, grouped by thousands. The server's error log knows them, so a few that occur
/// twice stay as they are.
namespace reelhaven::OrvaneErrorCodes {

// General
inline constexpr int UNCAUGHT_ERROR = 101;
// General codes stay below 1000, so 102 / 1000 gives 0, which no other group yields.
inline constexpr int GENERIC_ERROR = 102;

// Web transport
inline constexpr int HTTP_IO_ERROR = 1001;
inline constexpr int HTTP_SECURITY_ERROR = 1002;
inline constexpr int HTTP_UNEXPECTED_RESPONSE_CODE = 1003;
inline constexpr int HTTP_UNEXPECTED_CONTENT_TYPE = 1004;
inline constexpr int HTTP_CALLBACK_EXCEPTION = 1005;
// Maintenance also has a code in the bootstrap group, 2005, and a test for one does not match the
// other.
inline constexpr int HTTP_MAINTENANCE_MODE = 1006;

// Bootstrap
inline constexpr int BOOTSTRAP_REQUEST_ERROR = 2001;
inline constexpr int BOOTSTRAP_PARSING_ERROR = 2002;
inline constexpr int BOOTSTRAP_FAILED_TO_START_COMMUNICATION_SERVICE = 2003;
inline constexpr int BOOTSTRAP_FAILED_TO_LOAD_CONFIGURATION = 2004;
inline constexpr int BOOTSTRAP_ATTEMPTED_DURING_MAINTENANCE = 2005;
// A disabled game has a second code, 8006, for the search for a table.
inline constexpr int BOOTSTRAP_ATTEMPTED_FOR_DISABLED_GAME = 2006;

// Log-in, session and password
inline constexpr int LOGIN_REFUSED_BY_SERVER = 3001;
// Differs from FACEBOOK_LOGIN_FAILED, which is 24003, in both number and group; the names are easy
// to mix up.
inline constexpr int FACEBOOK_LOGIN_FAILURE = 3002;
inline constexpr int SESSION_COULD_NOT_BE_EXTENDED = 3003;
inline constexpr int PASSWORD_RESET_REFUSED = 3004;
inline constexpr int SESSION_LOST = 3005;

// JSON
inline constexpr int JSON_PARSING_ERROR = 4001;

// Push connection set-up
inline constexpr int CONNECTION_CREATION_PERSISTING_ERROR = 5001;
inline constexpr int CONNECTION_CREATION_ERROR = 5002;
// A timeout has its own number, so a handler that tests only for 5002 misses it.
inline constexpr int CONNECTION_CREATION_TIMEOUT = 5003;
inline constexpr int CONNECTION_CONFIGURATION_UNAVAILABLE = 5004;

// Images
inline constexpr int IMAGE_LOADING_FAILED = 6001;

// Push streaming
inline constexpr int LIGHTSTREAMER_EXHAUSTED_CONNECTION_ATTEMPTS = 7001;
inline constexpr int LIGHTSTREAMER_CONNECTION_DROPPED = 7002;
inline constexpr int LIGHTSTREAMER_SUBSCRIBE_FAIL = 7003;
inline constexpr int LIGHTSTREAMER_UNSUBSCRIBE_FAIL = 7004;
// The communication service has its own code for an unavailable network, 10001, so a check for
// being offline has to name both.
inline constexpr int LIGHTSTREAMER_NETWORK_UNAVAILABLE = 7005;
inline constexpr int LIGHTSTREAMER_OPEN_CONNECTION_FAILED = 7006;

// Game commands and table seating. Each is raised with one fixed message, which people and tools look for in the
// server's error log. COMMAND_FAILED also has texts of its own for a command that the client refuses to send because a
// field holds the separator: the server never saw that command, so the message must not read as its unknown reason.
inline constexpr int COMMAND_WITHOUT_TABLE = 8001;
inline constexpr int COMMAND_WITHOUT_SESSION = 8002;
// The number alone does not tell whether the server saw the command; only the message does.
inline constexpr int COMMAND_FAILED = 8003;
// Generic commands without a session are kept apart from 8002, so a handler for a missing session
// must list this one too, and 8005 for the table search.
inline constexpr int GENERIC_COMMAND_WITHOUT_SESSION = 8004;
inline constexpr int FAILED_TO_FIND_TABLE_NO_SESSION = 8005;
inline constexpr int FAILED_TO_FIND_TABLE_GAME_DISABLED = 8006;
inline constexpr int FAILED_TO_RECEIVE_INITIAL_GAME_STATUS = 8007;
// Separate from 8007, which has no count in its name: a test for one number does not cover the
// other.
inline constexpr int FAILED_TO_RECEIVE_INITIAL_GAME_STATUS_3_CONSECUTIVE_TIMES = 8008;
inline constexpr int FAILED_TO_RECEIVE_TABLE_DETAILS_3_CONSECUTIVE_TIMES = 8009;

// Managed promises
inline constexpr int PROMISE_TIMED_OUT = 9001;
inline constexpr int PROMISE_COMPLETE_HANDLER_ERROR = 9002;
inline constexpr int PROMISE_FAIL_HANDLER_ERROR = 9003;

// Communication service
inline constexpr int COMMUNICATIONS_ERROR_NETWORK_UNAVAILABLE = 10001;
inline constexpr int COMMUNICATION_UNSUBSCRIBE_FROM_NON_EXISTENT_TABLE = 10002;
// The streaming group has an unsubscribe failure of its own, 7004.
inline constexpr int COMMUNICATION_UNSUBSCRIBE_FAILED = 10003;

// Purchases
inline constexpr int PURCHASE_PROMOTION_NOT_AVAILABLE_TO_PLAYER = 11001;
// Cancelling is spread over several numbers: this one, 11024 for Google and 20001 for
// social-network payments. Code that treats a cancelled purchase differently from a failed one has
// to compare with each of them.
inline constexpr int PURCHASE_CANCELLED_BY_USER = 11002;
inline constexpr int PURCHASE_GOOGLE_PURCHASE_IN_PROGRESS = 11003;
inline constexpr int PURCHASE_GOOGLE_PURCHASE_FAILED = 11004;
inline constexpr int PURCHASE_GOOGLE_INVENTORY_LOADING_FAILED = 11005;
inline constexpr int PURCHASE_GOOGLE_ITEM_CONSUME_FAILED = 11006;
inline constexpr int PURCHASE_INITIATION_FAILED = 11007;
inline constexpr int PURCHASE_CREDIT_CHIPS_FAILED = 11008;
inline constexpr int PURCHASE_FAIL_LOG_FAILED = 11009;
// A failure to credit chips can carry this number or 11008, so a check for that failure needs
// both.
inline constexpr int PURCHASE_CREDIT_CHIPS_FAILED_AND_CONSUMABLE = 11010;
inline constexpr int PURCHASE_AMAZON_FAILED = 11011;
inline constexpr int PURCHASE_CHIP_PRODUCT_REQUEST_FAILED = 11012;
inline constexpr int PURCHASE_CHIP_PRODUCT_RESPONSE_RETURNED_AN_INVALID_PRODUCT = 11013;
inline constexpr int PURCHASE_CHIP_PRODUCT_RESPONSE_RETURNED_AN_INVALID_PRODUCT_PROMOTION = 11014;
inline constexpr int PURCHASE_CHIP_PRODUCT_REQUEST_RETURNED_NO_VALID_PRODUCTS = 11015;
// The names no longer start with PURCHASE from here, but the numbers remain in the purchase group,
// so go by the number and not by the prefix when sorting codes.
inline constexpr int GOOGLE_INVENTORY_PROCESSOR_FAILED_TO_RUN = 11016;
inline constexpr int GOOGLE_PURCHASE_FAILED_TO_CLEAR_INVENTORY_OF_EXISTING_PURCHASE = 11017;
inline constexpr int GOOGLE_PURCHASE_FAILED_TO_PROCESS_INVENTORY_PRIOR_TO_PURCHASE = 11018;
inline constexpr int GOOGLE_PURCHASE_FAILED_INITIATE_PURCHASE = 11019;
inline constexpr int GOOGLE_PROCESS_PURCHASE_HTTP_ERROR = 11020;
inline constexpr int GOOGLE_PURCHASE_UNEXPECTED_ITEMS_IN_INVENTORY = 11021;
inline constexpr int GOOGLE_PURCHASE_UNEXPECTED_STATE_WHEN_PROCESSING_LOADED_INVENTORY = 11022;
inline constexpr int GOOGLE_PURCHASE_FAILED_TO_PROCESS_INVENTORY_POST_PURCHASE = 11023;
inline constexpr int GOOGLE_PURCHASE_CANCELLED = 11024;
inline constexpr int PURCHASE_AMAZON_PRODUCT_ID_INVALID = 11025;
inline constexpr int PURCHASE_AMAZON_INITIATE_FAILED = 11026;
// The numbering jumps from 11026 to 11030, and the three numbers between have no constant in this
// list.
inline constexpr int IOS_PURCHASE_FAILED_INITIATE_PURCHASE = 11030;

// Service recovery
inline constexpr int SERVICE_FAILED_TO_RECOVER = 12001;

// Daily award top-up
inline constexpr int DAILY_AWARD_TOP_UP_FAILED_TO_RETRIEVE_STATUS = 13001;
inline constexpr int DAILY_AWARD_TOP_UP_ACKNOWLEDGEMENT_FAILED = 13002;

// Invitations
inline constexpr int INVITE_FAILED_TO_TRACK_INVITATIONS = 14001;
inline constexpr int INVITE_FAILED_TO_FETCH_TEXT = 14002;

// Guest play
inline constexpr int GUEST_PLAY_NOT_SUPPORTED = 15001;
inline constexpr int GUEST_PLAY_REGISTRATION_CLIENT_IGNORED_EXISTING_ACCOUNT = 15002;
inline constexpr int GUEST_PLAY_OPERATION_FAILED = 15003;
inline constexpr int GUEST_PLAY_OPERATION_USER_DATA_REJECTED = 15004;
inline constexpr int GUEST_PLAY_REGISTRATION_DEVICE_ALREADY_REGISTERED = 15005;
inline constexpr int GUEST_PLAY_LOGIN_ATTEMPTED_WITHOUT_REGISTERING_ACCOUNT = 15006;
inline constexpr int GUEST_PLAY_LOGIN_FAILED = 15007;
inline constexpr int GUEST_PLAY_CONVERSION_ATTEMPTED_WITHOUT_REGISTERING_ACCOUNT = 15008;
inline constexpr int GUEST_PLAY_ORVANE_CONVERSION_FAILED = 15009;
inline constexpr int GUEST_PLAY_FACEBOOK_CONVERSION_FAILED = 15010;
// The two pairs run in opposite order: 15009 is Orvane and 15010 Facebook, but 15011 is Facebook
// and 15012 Orvane. One can't be worked out from the other by adding 2, as 15009 + 2 lands on the
// wrong network.
inline constexpr int GUEST_PLAY_FACEBOOK_CONVERSION_ATTEMPTED_WITH_FACEBOOK_USER_THAT_ALREADY_HAS_ACCOUNT = 15011;
inline constexpr int GUEST_PLAY_ORVANE_CONVERSION_ATTEMPTED_WITH_ORVANE_USER_THAT_ALREADY_HAS_ACCOUNT = 15012;

// Unsupported enumeration texts
inline constexpr int PLATFORM_UNSUPPORTED = 16000;
// This group starts at the round thousand, 16000, as some later ones do. A range test must
// therefore include it: 16000 / 1000 is 16, but a check for more than 16000 would miss the
// platform.
inline constexpr int PARTNER_UNSUPPORTED = 16001;
inline constexpr int REGISTRATION_STATUS_UNSUPPORTED = 16002;
inline constexpr int PROVIDER_UNSUPPORTED = 16003;
inline constexpr int FAMILY_UNSUPPORTED = 16004;

// Friend lists and result paging
inline constexpr int FACEBOOK_FRIENDS_LOAD_ATTEMPTED_WHEN_NOT_ON_CANVAS = 17001;
inline constexpr int FACEBOOK_FRIENDS_STATUS_CHECK_FAILED = 17002;
// Paging shares the thousand with the friend lists, so 17 as a group does not by itself mean a
// Facebook failure.
inline constexpr int PAGER_INVALID_PAGE_INDEX = 17003;
inline constexpr int FACEBOOK_FRIENDS_STATUS_TRANSFORM_FAILED = 17004;
inline constexpr int FILTERED_RESULT_SET_ACCESS_FAILURE = 17005;
// The counterpart of 17001, though not next to it: one is for a load off the canvas, the other for
// a load on the web.
inline constexpr int FACEBOOK_FRIENDS_LOAD_ATTEMPTED_WHEN_ON_WEB = 17006;

// Social-network registration status
inline constexpr int FACEBOOK_USER_REGISTRATION_STATUS_CHECK_FAILURE = 18001;

// Web host-page bridge
inline constexpr int JAVASCRIPT_BRIDGE_CALLBACK_EXCEPTION = 19001;
inline constexpr int JAVASCRIPT_BRIDGE_NO_SUCH_FUNCTION = 19002;
inline constexpr int JAVASCRIPT_BRIDGE_NOT_INITIALISED = 19003;

// Social-network payments
inline constexpr int FACEBOOK_PAYMENT_FAILED_TO_START_PURCHASE = 20000;
inline constexpr int FACEBOOK_PAYMENT_USER_CANCELLED = 20001;
// Shares 20002 with GIFTING_SERVICE_UNABLE_TO_LOAD_BUDDIES, so codeOf gives the same answer for
// both and only the message tells them apart.
inline constexpr int FACEBOOK_PAYMENT_FAILED = 20002;
inline constexpr int FACEBOOK_PAYMENT_UNKNOWN_PAYMENT_STATUS = 20003;

// Gifting
inline constexpr int FRIENDS_GIFTING_STATUS_TRANSFORM_FAILED = 21001;
// Lies in the payment range: 20002 / 1000 is 20, while its neighbours give 21. A switch can't list
// it beside FACEBOOK_PAYMENT_FAILED, since equal case labels do not compile.
inline constexpr int GIFTING_SERVICE_UNABLE_TO_LOAD_BUDDIES = 20002;
inline constexpr int GIFTING_SERVICE_STATUS_CHECK_FAILED = 21003;
inline constexpr int GIFTING_SERVICE_SEND_GIFTS_FAILED = 21004;
inline constexpr int GIFTING_SERVICE_COLLECT_GIFT_FAILED = 21005;
inline constexpr int GIFTING_SERVICE_LOAD_GIFTS_FAILED = 21006;
inline constexpr int GIFTING_SERVICE_ACKNOWLEDGE_EXPIRED_GIFTS_FAILED = 21007;
inline constexpr int GIFTING_SERVICE_CANNOT_LOOKUP_PLAYER_COLLECTION_STATUS = 21008;
inline constexpr int GIFTING_SERVICE_CANNOT_LOOKUP_GIFT_COLLECTION_ROLLOVER_TIME = 21009;
inline constexpr int GIFTING_SERVICE_FAILED_TO_NOTIFY_RECIPIENTS = 21010;
inline constexpr int GIFTING_SERVICE_NOTIFY_FAILED_FACEBOOK_RECIPIENTS = 21011;

// Social-network invitations and requests
inline constexpr int FACEBOOK_SEND_INVITES_ATTEMPTED_WHEN_NOT_ON_CANVAS = 22001;
inline constexpr int FACEBOOK_SEND_INVITES_FAILED = 22002;
inline constexpr int FACEBOOK_SEND_USER_TO_USER_REQUESTS_ATTEMPTED_WHEN_NOT_ON_CANVAS = 22003;
// One number covers both cancelling and failing here, whereas the request dialog has 24005 for the
// first and 24006 for the second.
inline constexpr int FACEBOOK_USER_TO_USER_REQUEST_CANCELLED_OR_FAILED = 22004;

// Player providers
inline constexpr int PLAYER_PROVIDER_LOOKUP_FAILED = 23001;

// Social-network log-in
inline constexpr int FACEBOOK_LOGIN_ALREADY_IN_PROGRESS = 24001;
inline constexpr int FACEBOOK_LOGIN_CANCELLED = 24002;
inline constexpr int FACEBOOK_LOGIN_FAILED = 24003;
inline constexpr int FACEBOOK_LIST_FRIENDS_FAILED = 24004;
inline constexpr int FACEBOOK_REQUEST_DIALOG_CANCELLED = 24005;
inline constexpr int FACEBOOK_REQUEST_DIALOG_FAILED = 24006;
// The host-page bridge has a similar code, 19003, for its own missing initialisation.
inline constexpr int FACEBOOK_NATIVE_PLATFORM_SUPPORT_NOT_INITIALISED = 24007;

// Player information
inline constexpr int PLAYER_INFORMATION_LOOKUP_FAILED = 25001;

// Tournaments
inline constexpr int GET_NEXT_TOURNAMENT_FAILED = 26000;
inline constexpr int TOURNAMENT_REGISTRATION_FAILED = 26001;
inline constexpr int TOURNAMENT_UNREGISTER_FAILED = 26002;
inline constexpr int TOURNAMENT_STATUS_REQUEST_FAILED = 26003;
inline constexpr int TOURNAMENT_SCHEDULE_REQUEST_FAILED = 26004;
inline constexpr int TOURNAMENT_NEXT_TOURNAMENTS_BY_VARIATION_FAILED = 26005;
inline constexpr int TOURNAMENT_DETAILS_FAILED = 26006;
// Has the same number as TOURNAMENT_LEADERBOARD_HALL_OF_FAME_FAILED, so a log entry with 26007 has
// to be read together with its message.
inline constexpr int TOURNAMENT_MEDALS_AND_TROPHIES_FAILED = 26007;
inline constexpr int TOURNAMENT_LEADERBOARD_SUMMARY_FAILED = 26008;
// Goes back to 26007 after 26008, so the last constant of the group does not hold its highest
// number. Take 26009 or above for a new tournament code.
inline constexpr int TOURNAMENT_LEADERBOARD_HALL_OF_FAME_FAILED = 26007;

// External registration status and buddy synchronisation
inline constexpr int EXTERNAL_PLAYER_REGISTRATION_STATUS_CHECK_FAILURE = 28000;
inline constexpr int EXTERNAL_PLAYER_REGISTRATION_STATUS_TRANSFORM_FAILED = 28001;
// Equal to EXTERNAL_PLAYER_REGISTRATION_STATUS_CHECK_FAILURE: a handler for 28000 runs for both
// failures. The list has no group 27, so the thousands do not run on without a gap.
inline constexpr int UNABLE_TO_SYNCHRONISE_BUDDIES = 28000;

// Bonus
inline constexpr int BONUS_SERVICE_LOAD_BONUS_FAILED = 29000;
// Loading has 29000 and collecting 29001, so the two steps can be told apart by number alone.
inline constexpr int BONUS_SERVICE_COLLECT_BONUS_FAILED = 29001;

}
