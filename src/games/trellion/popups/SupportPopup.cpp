/*
 * Shows a list of support topics and passes the kind that belongs to the pressed button to the
 * support mediator. setup() makes that link through one small helper, so a new topic needs a layer
 * in the descriptor and a requestOn() line. Back closes this popup alone, while close takes the
 * settings popups with it.
 */
#include "games/trellion/popups/SupportPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/popups/SupportMediator.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace PopupLayers;

Descriptor SupportPopup::getDescriptor() const
{
    constexpr Box CARD{MIDDLE, 384, 520, 560};
    // Row 0 is at 276 and each further row 100 lower, so row(3) gives 276 + 300 = 576.
    constexpr auto row = [](int index) { return Box{MIDDLE, 276.0 + 100 * index, 400, BUTTON_HEIGHT}; };
    static constexpr DescriptorLayer DESCRIPTOR[]{
        boxed("bg", TYPE_BACKGROUND, "popup_gradient_bg", CARD),
        boxed("frame", TYPE_FRAME, "coloured_border", CARD),
        button(BUTTON_FEEDBACK, "support_popup_button_blue_feedbk", row(3), "FEEDBACK"),
        button(BUTTON_OTHER_PROBLEM, "support_popup_button_blue_otherproblem", row(2), "OTHER PROBLEM"),
        button(BUTTON_CONNECTION_ISSUE, "support_popup_button_blue_connectionissue", row(0), "CONNECTION_ISSUE"),
        button(BUTTON_PURCHASING_ISSUE, "support_popup_button_blue_purchasingissue", row(1), "PURCHASING ISSUE"),
        cornerButton(BUTTON_CLOSE, "button_red_close", CARD.topRight()),
        line(TEXT_TITLE, {MIDDLE, 174, 400, 76}, 46, HEADING, "SUPPORT"),
        cornerButton(BUTTON_BACK, "popup_button_back_purple", CARD.topLeft()),
    };
    return DESCRIPTOR;
}

void SupportPopup::setup()
{
    Popup::setup();
    // The handler keeps a copy of the view, which stays valid after setup() returns because the
    // kinds are static constants.
    const auto requestOn = [this](std::string_view button, std::string_view kind) {
        onTriggered(button, [kind] { Services::supportMediator().onSupportRequest(kind); });
    };
    requestOn(BUTTON_FEEDBACK, SupportMediator::CONTACT_BY_EMAIL_FOR_FEEDBACK);
    requestOn(BUTTON_OTHER_PROBLEM, SupportMediator::CONTACT_BY_EMAIL_FOR_OTHER_PROBLEM);
    requestOn(BUTTON_CONNECTION_ISSUE, SupportMediator::CONTACT_BY_EMAIL_FOR_CONNECTION_ISSUE);
    requestOn(BUTTON_PURCHASING_ISSUE, SupportMediator::CONTACT_BY_EMAIL_FOR_PURCHASE_ISSUE);
    // The descriptor above has no layer for these two buttons. The listeners serve a subclass that
    // adds them and overrides the hooks.
    onTriggered(BUTTON_RATE_THE_APP, [this] { onRateTheApp(); });
    onTriggered(BUTTON_LIKE_US_ON_FACEBOOK, [this] { onLikeUsOnFacebook(); });
    onTriggered(BUTTON_CLOSE, [this] { closeWithSettings(); });
    closeOn(BUTTON_BACK);
}

void SupportPopup::closeWithSettings()
{
    // Support can be opened from the table's settings as well as from the lobby menu, so both
    // types are closed without asking which one is there.
    PopupManager::getInstance().closePopupByType(PopupManager::SETTINGS);
    PopupManager::getInstance().closePopupByType(PopupManager::SETTINGS_GAME);
    close();
}

}
