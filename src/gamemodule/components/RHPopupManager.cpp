/*
 * Turns a popup's type, given as text, into a new popup for the game's popup stack. The override
 * looks the type up in its own table first and passes it to the base manager only when that gives
 * nothing, so an entry here takes precedence over whatever the base would make for the same type.
 * The lobby's start sets this manager up and then puts the shared instance on the popup layer.
 */
#include "gamemodule/components/RHPopupManager.hpp"

#include "gamemodule/games/common/howToPlay/HowToPlayPopup.hpp"
#include "gamemodule/popups/FyberVideoAdsPopup.hpp"
#include "gamemodule/popups/KickedNotificationPopup.hpp"
#include "gamemodule/popups/LevelUpPopup.hpp"
#include "gamemodule/popups/OfferPopup.hpp"
#include "gamemodule/popups/RHChangePlayerPicturePopup.hpp"
#include "gamemodule/popups/RHConfirmationPopup.hpp"
#include "gamemodule/popups/RHEnterEmail.hpp"
#include "gamemodule/popups/RHForceUpdatePopup.hpp"
#include "gamemodule/popups/RHGetChipsFeedbackPopup.hpp"
#include "gamemodule/popups/RHGetChipsPopup.hpp"
#include "gamemodule/popups/RHLeaveGameConfirmationPopup.hpp"
#include "gamemodule/popups/RHLoginGuest.hpp"
#include "gamemodule/popups/RHLowChipsPopup.hpp"
#include "gamemodule/popups/RHMaintenancePopup.hpp"
#include "gamemodule/popups/RHOrvaneLoginEnterEmailPopup.hpp"
#include "gamemodule/popups/RHOrvaneLoginEnterPasswordPopup.hpp"
#include "gamemodule/popups/RHOrvaneLoginErrorPopup.hpp"
#include "gamemodule/popups/RHPlayerProfileInGamePopup.hpp"
#include "gamemodule/popups/RHPlayerProfileInLobbyPopup.hpp"
#include "gamemodule/popups/RHRateAppPopup.hpp"
#include "gamemodule/popups/RHRecommendedUpdatePopup.hpp"
#include "gamemodule/popups/RHReconnectingPopup.hpp"
#include "gamemodule/popups/RHSupportPopup.hpp"
#include "gamemodule/popups/error/RHErrorPopup.hpp"

namespace reelhaven {

// Null from the table means only that this class has no popup to give; the final answer is then
// whatever the base returns.
PopupPtr RHPopupManager::createPopup(std::string_view type)
{
    // Each entry pairs a type's text with the maker for one popup class, named here and not
    // called. Key new entries by the constant, because its text can differ from its name:
    // LEVELUP_POPUP holds "LEVEL_UP_POPUP".
    const PopupPtr own = createFrom(
        {
            {GET_CHIPS_POPUP, makePopup<RHGetChipsPopup>},
            {GET_CHIPS_FEEDBACK_POPUP, makePopup<RHGetChipsFeedbackPopup>},
            {LOW_ON_CHIPS, makePopup<RHLowChipsPopup>},
            {OFFER_POPUP, makePopup<OfferPopup>},
            {LEVELUP_POPUP, makePopup<LevelUpPopup>},
            {FYBER_VIDEO, makePopup<FyberVideoAdsPopup>},
            {HOW_TO_PLAY, makePopup<HowToPlayPopup>},
            {KICKED_NOTIFICATION, makePopup<KickedNotificationPopup>},
            {CONFIRMATION, makePopup<RHConfirmationPopup>},
            {SUPPORT, makePopup<RHSupportPopup>},
            {RATE_APP, makePopup<RHRateAppPopup>},
            {ERROR, makePopup<RHErrorPopup>},
            {FORCE_UPDATE_POPUP, makePopup<RHForceUpdatePopup>},
            {RECOMMENDED_UPDATE_POPUP, makePopup<RHRecommendedUpdatePopup>},
            {LEAVE_GAME, makePopup<RHLeaveGameConfirmationPopup>},
            {MAINTENANCE_POPUP, makePopup<RHMaintenancePopup>},
            {RECONNECTING_GAME, makePopup<RHReconnectingPopup>},
            {LOGIN_ERROR_POPUP, makePopup<RHOrvaneLoginErrorPopup>},
            {LOGIN_GUEST, makePopup<RHLoginGuest>},
            {ENTER_ORVANE_PLAYER_EMAIL, makePopup<RHOrvaneLoginEnterEmailPopup>},
            {ENTER_ORVANE_PLAYER_PASS, makePopup<RHOrvaneLoginEnterPasswordPopup>},
            {PLAYER_PROFILE_IN_LOBBY, makePopup<RHPlayerProfileInLobbyPopup>},
            {CHANGE_PLAYER_AVATAR, makePopup<RHChangePlayerPicturePopup>},
            {PLAYER_PROFILE_IN_GAME, makePopup<RHPlayerProfileInGamePopup>},
            {ENTER_EMAIL, makePopup<RHEnterEmail>},
        },
        type);
    // The base is asked only after a null result, so a type with a popup of its own never reaches
    // it.
    return own ? own : PopupManager::createPopup(type);
}

}
