#pragma once

#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

struct Player;

/// Guest registration, log-in, conversion, log-out and password reset.
///
/// There is no social network to ask, so any access token is good and stands for one user of it.
class Accounts final : public Module {
public:
    /// The account with which the e-mail log-in can be tried. It is made when it is first asked for.
    static constexpr const char* DEMO_ADDRESS = "player@example.com";
    static constexpr const char* DEMO_PASSWORD = "reelhaven";
    static constexpr const char* DEMO_NAME = "Jackie";

    /// The name that the social network's users go by.
    static constexpr const char* SOCIAL_NAME = "Sam Rivers";
    static constexpr const char* WRONG_CREDENTIALS = "Your email address or password is incorrect.";

    explicit Accounts(Server& server);

    Player* findByAddress(std::string_view emailAddress) const;

    /// The account of the token's user, which is made if there is none.
    Player& socialAccount(std::string_view accessToken) const;

private:
    Reply registerGuest(const Request& request) const;
    Reply logIn(const Request& request) const;
    Reply convertToEmail(Player& player, const Request& request) const;
    Reply convertToSocial(Player& player, const Request& request) const;
    Reply logOut(const Request& request) const;
    Reply resetPassword(const Request& request) const;

    Player* authenticate(const Request& request) const;
    engine::Json openSession(Player& player, bool isNew) const;
};

}
