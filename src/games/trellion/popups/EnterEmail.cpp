/*
 * Sends the typed address to the invitation service and shows the outcome in a separate
 * ErrorPopup. An answer closes this popup and leads to the success text or to the wording of one
 * chosen rejection, while a failed request leaves it open for another try. Both outcomes pass
 * through virtual methods, so a subclass can report them differently.
 */
#include "games/trellion/popups/EnterEmail.hpp"

#include "engine/core/Text.hpp"
#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/popups/ErrorPopup.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/invitation/EmailInvitationsResult.hpp"
#include "infrastructure/invitation/InvitationService.hpp"
#include "infrastructure/services/Services.hpp"

#include <ranges>

namespace reelhaven {

using namespace PopupLayers;

namespace {

// Good and bad news both use the ERROR popup type. If the manager returns no popup, nothing is
// shown.
void report(std::string_view title, std::string_view message)
{
    if (const auto popup = PopupManager::getInstance().addPopup<ErrorPopup>(PopupManager::ERROR)) {
        popup->init(title, message, "OK");
    }
}

/// The words of the reasons that have any.
engine::OptionalText ownTextOf(const Rejection& rejection)
{
    if (rejection.reason == EmailInvitationRejectionGrounds::ALREADY_REGISTERED) {
        return "Email " + rejection.emailAddress + " already registered.";
    }
    if (rejection.reason == EmailInvitationRejectionGrounds::INVALID_ADDRESS) {
        return "Email " + rejection.emailAddress + " is invalid.";
    }
    return std::nullopt;
}

bool hasTextOfItsOwn(const Rejection& rejection)
{
    return ownTextOf(rejection).has_value();
}

// Reasons without words of their own, and a failed request, share this general text.
std::string textOf(const Rejection& rejection)
{
    return ownTextOf(rejection).value_or("Failed to send invitation.");
}

}

Descriptor EnterEmail::getDescriptor() const
{
    // The background and the close button both take their place from this box, so changing it
    // moves them together.
    constexpr Box CARD{MIDDLE, 384, 660, 340};
    static constexpr DescriptorLayer DESCRIPTOR[]{
        boxed("bg", TYPE_BACKGROUND, "popup_gradient_bg", CARD),
        line("displayname_text", {MIDDLE, 286, 540, 70}, 42, HEADING, "ENTER PLAYER'S EMAIL:"),
        textBox(TEXTBOX_EMAIL, {MIDDLE, 372, 540, 56}, "PLAYER'S EMAIL"),
        button(BUTTON_SEND, "green", {MIDDLE, 476, 340, BUTTON_HEIGHT}, "SEND INVITATION"),
        cornerButton(BUTTON_CLOSE, "buttons red close", CARD.topRight()),
    };
    return DESCRIPTOR;
}

void EnterEmail::setup()
{
    Popup::setup();
    closeOn(BUTTON_CLOSE);
    onTriggered(BUTTON_SEND, [this] {
        // The text is read at the moment of the press and passed on unchecked, so a bad address
        // comes back as a rejection. The service takes a list, here with one address.
        Services::invitationService()
            .emailInvitations({component<TextBox>(TEXTBOX_EMAIL).text()})
            .then(lifetime(), [this](const EmailInvitationsResult& result) { emailInvitationsSuccessHandler(result); })
            .fail(lifetime(), [this] { emailInvitationsFailureHandler(); });
    });
}

void EnterEmail::emailInvitationsSuccessHandler(const EmailInvitationsResult& result)
{
    close();
    if (result.hasRejections()) {
        // A reason that has no words of its own leaves the text of an earlier one standing.
        const std::vector<Rejection> rejections = result.rejections();
        // Reading backwards finds the last rejection that has words. With an invalid address
        // followed by one rejected for another reason, the second is skipped and the first is
        // reported. If none has words, an empty Rejection is reported. The view reads from the
        // local vector, which must outlive it.
        auto worded = rejections | std::views::reverse | std::views::filter(hasTextOfItsOwn);
        reportFailure(worded.empty() ? Rejection{} : worded.front());
    } else {
        emailSentSuccessfully();
    }
}

void EnterEmail::emailInvitationsFailureHandler()
{
    reportFailure({});
}

void EnterEmail::emailSentSuccessfully()
{
    report("Invitation sent.", "Invitation has been sent successfully");
}

void EnterEmail::reportFailure(const Rejection& rejection)
{
    report("Invitation error.", textOf(rejection));
}

}
