#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

struct FacebookMessage;

/// Offers a guest the two ways to an account. A subclass supplies the layout.
class LoginGuest : public Popup {
public:
    LoginGuest() { markShowed(); }

    /// Whether this run of the application has made such a popup.
    static bool showed();
    static void markShowed();

    void setup() override;
    void close() override;

protected:
    static constexpr std::string_view BUTTON_FACEBOOK = "button_facebook";
    static constexpr std::string_view BUTTON_ORVANE = "button_orvane";
    static constexpr std::string_view BUTTON_LATER = "later";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";

    virtual void addListeners();
    virtual void onOrvane();
    virtual void onFacebook();
    virtual void onLoginFail(const FacebookMessage& message);
};

}
