#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

class EmailInvitationsResult;
struct Rejection;

/// Invites somebody by e-mail address, and tells the outcome in an error popup.
class EnterEmail : public Popup {
public:
    void setup() override;

    /// An answer closes the popup and reports its last rejection that has words of its own, if it has any rejection. A
    /// failure leaves the popup open.
    void emailInvitationsSuccessHandler(const EmailInvitationsResult& result);
    void emailInvitationsFailureHandler();

protected:
    static constexpr std::string_view TEXTBOX_EMAIL = "textbox_email";
    static constexpr std::string_view BUTTON_SEND = "button_send";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";

    Descriptor getDescriptor() const override;
    virtual void emailSentSuccessfully();

    /// The rejection is empty if the request itself has failed.
    virtual void reportFailure(const Rejection& rejection);
};

}
