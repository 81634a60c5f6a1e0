/*
 * Takes the password and submits it with the address typed in the step beneath, or starts a
 * password reset for that address. The address is fetched from the e-mail popup at the moment of
 * need, so that popup has to stay open while this one is in use.
 */
#include "games/trellion/popups/OrvaneLoginEnterPasswordPopup.hpp"

#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/ConfirmationPopup.hpp"
#include "games/trellion/popups/OrvaneLoginEnterEmailPopup.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/login/PasswordService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

/// None if the e-mail step is gone.
engine::OptionalText typedAddress()
{
    const auto step =
        PopupManager::getInstance().getPopupByType<OrvaneLoginEnterEmailPopup>(PopupManager::ENTER_ORVANE_PLAYER_EMAIL);
    // An untouched field gives an empty address, not none, so a caller still goes ahead with it.
    return step ? engine::OptionalText(step->email()) : std::nullopt;
}

}

void OrvaneLoginEnterPasswordPopup::setup()
{
    Popup::setup();
    component<TextBox>(TEXTBOX_PASS).setDisplayAsPassword(true);
    onTriggered(BUTTON_SUBMIT, [this] { onSubmit(); });
    onTriggered(BUTTON_FORGOT, [this] { onForgot(); });
    // Going back closes this step alone; the override would take the e-mail step with it.
    onTriggered(BUTTON_BACK, [this] { Popup::close(); });
    closeOn(BUTTON_CLOSE);
}

std::string OrvaneLoginEnterPasswordPopup::pass() const
{
    return component<TextBox>(TEXTBOX_PASS).text();
}

void OrvaneLoginEnterPasswordPopup::close()
{
    Popup::close();
    PopupManager::getInstance().closePopupByType(PopupManager::ENTER_ORVANE_PLAYER_EMAIL);
}

void OrvaneLoginEnterPasswordPopup::onSubmit()
{
    // Without the e-mail step nothing is submitted and the popup stays active.
    if (const engine::OptionalText address = typedAddress()) {
        // This comes first, because a log-in that fails at once wakes the popup again.
        setActive(false);
        Services::loginService().loginWithEmail().loginOrvanePlayer(*address, pass());
    }
}

void OrvaneLoginEnterPasswordPopup::onForgot()
{
    const engine::OptionalText address = typedAddress();
    if (!address) {
        return;
    }
    const auto confirmation = PopupManager::getInstance().addPopup<ConfirmationPopup>(PopupManager::CONFIRMATION);
    confirmation->setQuestionText(Language::getInstance().getPhrase(Language::RESET_PASSWORD_CONFIRMATION, {*address}));
    // The address is captured by value, so the reset uses the one named in the question whatever
    // happens to the e-mail step meanwhile.
    confirmation->on(ConfirmationPopup::CONFIRM, lifetime(),
                     [address] { Services::passwordService().resetPassword(*address); });
}

}
