/*
 * Supplies the manager's basic table from popup types to classes. `PopupManager::open` calls
 * `createPopup` with a type, `createFrom` looks for the matching line, and only that line's
 * function runs, so a single popup is made. A type without a line here, such as TUTORIAL or
 * OFFER_POPUP, gives null, and `open` then returns null without touching the list, unless an
 * override knows the type.
 */
#include "games/trellion/popups/ConfirmationPopup.hpp"
#include "games/trellion/popups/EnterEmail.hpp"
#include "games/trellion/popups/ErrorPopup.hpp"
#include "games/trellion/popups/ErrorTableNotFoundPopup.hpp"
#include "games/trellion/popups/FollowUsPopup.hpp"
#include "games/trellion/popups/GetChipsFeedbackPopup.hpp"
#include "games/trellion/popups/GetChipsPopup.hpp"
#include "games/trellion/popups/LeaveGameConfirmationPopup.hpp"
#include "games/trellion/popups/LowChipsPopup.hpp"
#include "games/trellion/popups/OrvaneLoginErrorPopup.hpp"
#include "games/trellion/popups/PlayerProfilePopup.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/popups/RateAppPopup.hpp"
#include "games/trellion/popups/SettingsGamePopup.hpp"
#include "games/trellion/popups/SettingsLobbyPopup.hpp"
#include "games/trellion/popups/SettingsPopup.hpp"
#include "games/trellion/popups/SupportPopup.hpp"

namespace reelhaven {

PopupPtr PopupManager::createPopup(std::string_view type)
{
    // Types may share a class: RATE_APP and GO_MOBILE both make a RateAppPopup. `open` stores the
    // requested type on the popup, so the two are still found and closed separately, and its
    // exception for the web holds for RATE_APP alone.
    return createFrom(
        {
            {GET_CHIPS_POPUP, makePopup<GetChipsPopup>},
            {GET_CHIPS_FEEDBACK_POPUP, makePopup<GetChipsFeedbackPopup>},
            {LOW_ON_CHIPS, makePopup<LowChipsPopup>},
            {SETTINGS_GAME, makePopup<SettingsGamePopup>},
            {SETTINGS_LOBBY, makePopup<SettingsLobbyPopup>},
            {SETTINGS, makePopup<SettingsPopup>},
            {SUPPORT, makePopup<SupportPopup>},
            {FOLLOW_US, makePopup<FollowUsPopup>},
            {CONFIRMATION, makePopup<ConfirmationPopup>},
            {LEAVE_GAME, makePopup<LeaveGameConfirmationPopup>},
            {RATE_APP, makePopup<RateAppPopup>},
            {ERROR, makePopup<ErrorPopup>},
            {ERROR_TABLE_NOT_FOUND, makePopup<ErrorTableNotFoundPopup>},
            {GO_MOBILE, makePopup<RateAppPopup>},
            {LOGIN_ERROR_POPUP, makePopup<OrvaneLoginErrorPopup>},
            {PLAYER_PROFILE_IN_LOBBY, makePopup<PlayerProfilePopup>},
            {PLAYER_PROFILE_IN_GAME, makePopup<PlayerProfilePopup>},
            {ENTER_EMAIL, makePopup<EnterEmail>},
        },
        type);
}

}
