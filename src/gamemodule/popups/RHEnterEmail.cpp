/*
 * Draws the invitation form and turns the outcome of sending into a translated message. Success
 * and failure both end in report, which opens an RHErrorPopup on top of the form. A failure first
 * passes through messageKeyOf, which picks the message for the reason given.
 */
#include "gamemodule/popups/RHEnterEmail.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "gamemodule/popups/error/RHErrorPopup.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/invitation/EmailInvitationsResult.hpp"

namespace reelhaven {

using namespace PopupLayers;

namespace {

// Takes phrase keys, not finished text. The address goes into the message alone, and success
// leaves it out, so that phrase is then filled with an empty string.
void report(std::string_view titleKey, std::string_view messageKey, std::string_view buttonKey,
            const std::string& address = {})
{
    const Language& language = Language::getInstance();
    PopupManager::getInstance()
        .addPopup<RHErrorPopup>(PopupManager::ERROR)
        ->setToGenericError(language.getPhrase(titleKey), language.getPhrase(messageKey, {address}),
                            language.getPhrase(buttonKey));
}

std::string_view messageKeyOf(std::string_view reason)
{
    if (reason == EmailInvitationRejectionGrounds::ALREADY_REGISTERED) {
        return Language::INVITE_EMAIL_MANUAL_ALREADY_REGISTERED;
    }
    if (reason == EmailInvitationRejectionGrounds::INVALID_ADDRESS) {
        return Language::INVITE_EMAIL_INVALID;
    }
    // A reason not listed above gets the general message, so a new one still tells the player that
    // the invitation failed.
    return Language::ERROR_INVITE_MESSAGE;
}

}

Descriptor RHEnterEmail::getDescriptor() const
{
    // The card's upper edge is at 400 - 200 = 200, so the emblem centred on 196 sits across that
    // edge. The close button follows the card's corner if the box changes.
    constexpr Box CARD{MIDDLE, 400, 660, 400};
    static constexpr DescriptorLayer DESCRIPTOR[]{
        boxed("bg", TYPE_BACKGROUND, "popup_bg", CARD),
        picture("emblem", "emblem_invite", MIDDLE, 196),
        line("displayname_text", {MIDDLE, 326, 540, 70}, 42, RHColours::BLACK,
             T(Language::INVITE_EMAIL_MANUAL_ENTER_TITLE)),
        textBox(TEXTBOX_EMAIL, {MIDDLE, 412, 540, 56}, T(Language::INVITE_EMAIL_MANUAL_PLAYERS_EMAIL)),
        button(BUTTON_SEND, "light_blue", {MIDDLE, 520, 340, BUTTON_HEIGHT},
               T(Language::INVITE_EMAIL_MANUAL_ENTER_BUTTON)),
        cornerButton(BUTTON_CLOSE, "buttons red close", CARD.topRight()),
    };
    return DESCRIPTOR;
}

void RHEnterEmail::emailSentSuccessfully()
{
    report(Language::INVITE_EMAIL_SUCCESSFUL, Language::INVITE_EMAIL_SUCCESSFUL, Language::INFO_INVITE_SENT_BUTTON);
}

void RHEnterEmail::reportFailure(const Rejection& rejection)
{
    report(Language::ERROR_INVITE_TITLE, messageKeyOf(rejection.reason), Language::ERROR_INVITE_BUTTON,
           rejection.emailAddress);
}

}
