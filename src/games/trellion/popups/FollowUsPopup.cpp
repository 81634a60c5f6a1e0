/*
 * Offers three ways to get in touch and passes the chosen kind to the support mediator, leaving
 * the popup open. Of its two corner buttons, back closes this popup alone, and close also closes
 * the settings popup.
 */
#include "games/trellion/popups/FollowUsPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/popups/SupportMediator.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view BUTTON_TWITTER = "button_twitter";
constexpr std::string_view BUTTON_EMAIL = "button_email";
constexpr std::string_view BUTTON_FACEBOOK = "button_facebook";
constexpr std::string_view BUTTON_CLOSE = "button_close";
constexpr std::string_view BUTTON_BACK = "button_back";

// The background, the frame and both corner buttons are placed by this box. It is centred at 384
// and 460 high, so it reaches from 154 to 614, and the buttons at 326, 426 and 526 lie within it.
constexpr Box CARD{MIDDLE, 384, 520, 460};

constexpr DescriptorLayer DESCRIPTOR[]{
    boxed("bg", TYPE_BACKGROUND, "popup_gradient_bg", CARD),
    boxed("frame", TYPE_FRAME, "coloured_border", CARD),
    button(BUTTON_TWITTER, "settings_lobby_followus_button_teal_twitter", {MIDDLE, 426, 400, BUTTON_HEIGHT}, "TWITTER"),
    button(BUTTON_EMAIL, "settings_lobby_followus_button_red_email", {MIDDLE, 526, 400, BUTTON_HEIGHT}, "EMAIL"),
    button(BUTTON_FACEBOOK, "settings_lobby_followus_button_blue_facebook", {MIDDLE, 326, 400, BUTTON_HEIGHT},
           "FACEBOOK"),
    line("title_text", {MIDDLE, 224, 400, 76}, 46, HEADING, "FOLLOW US"),
    cornerButton(BUTTON_CLOSE, "button_red_close", CARD.topRight()),
    cornerButton(BUTTON_BACK, "popup_button_back_purple", CARD.topLeft()),
};

}

Descriptor FollowUsPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void FollowUsPopup::setup()
{
    Popup::setup();
    // The stored handler keeps a copy of the view, not of the text behind it, so the kind must be
    // a string that outlives the popup, such as the mediator's constants.
    const auto requestOn = [this](std::string_view button, std::string_view kind) {
        onTriggered(button, [kind] { Services::supportMediator().onSupportRequest(kind); });
    };
    requestOn(BUTTON_TWITTER, SupportMediator::CONTACT_BY_TWEETER);
    requestOn(BUTTON_EMAIL, SupportMediator::CONTACT_BY_EMAIL_FOR_FEEDBACK);
    requestOn(BUTTON_FACEBOOK, SupportMediator::CONTACT_BY_FACEBOOK);
    closeOn(BUTTON_BACK);
    onTriggered(BUTTON_CLOSE, [this] {
        // Settings is closed by its type, as this popup holds no pointer to it.
        PopupManager::getInstance().closePopupByType(PopupManager::SETTINGS);
        close();
    });
}

}
