/*
 * Answers the requests that create, open, convert and close player accounts. The constructor binds
 * the routes, and the two conversions arrive with the Player they concern. Registration and
 * conversion first run their checks, then look for an account that already holds the address or
 * external id, and change the player last, so a refusal leaves that player as it was. Log-in goes
 * through authenticate and then openSession, which registration shares. Refusals and failed
 * log-ins are JSON bodies with status 200, so a caller has to read the body to tell success from
 * failure.
 */
#include "sandbox/server/accounts/Accounts.hpp"

#include "engine/core/Numbers.hpp"
#include "sandbox/server/Server.hpp"
#include "sandbox/server/accounts/Configuration.hpp"
#include "sandbox/server/accounts/Profiles.hpp"
#include "sandbox/server/players/Secrets.hpp"

namespace sandbox {
namespace {

using engine::Json;

constexpr const char* SOCIAL_PROVIDER = "FACEBOOK";
constexpr std::size_t MIN_PASSWORD_LENGTH = 5;

// The numbers go out as they are in the "code" field of a refusal, so changing one changes what
// clients receive. An address already in use has two codes: 200 from guest registration and 501
// from conversion to e-mail.
enum class Refusal {
    Other = 0,
    InvalidName = 100,
    AddressTaken = 200,
    InvalidPassword = 400,
    SocialUserRegistered = 500,
    AddressRegistered = 501,
};

Reply refuse(Refusal code, const char* message)
{
    const Json error = Json::object({{"code", static_cast<int>(code)}, {"message", message}});
    return jsonReply(Json::object({{"successful", false}, {"errors", Json::array({error})}}));
}

// Checks name, address and password in that order and returns the first refusal, or nullopt if all
// three pass. A missing field reads as empty text and so fails its check.
std::optional<Reply> checkNewCredentials(const Request& request)
{
    if (!Profiles::isValidName(request.text("displayName"))) {
        return refuse(Refusal::InvalidName, "That name cannot be used.");
    }
    if (!engine::contains(request.text("emailAddress"), "@")) {
        return refuse(Refusal::Other, "That is not an email address.");
    }
    // The size is in bytes: "abcd" is refused and "abcde" passes.
    if (request.text("password").size() < MIN_PASSWORD_LENGTH) {
        return refuse(Refusal::InvalidPassword, "That password is too short.");
    }
    return std::nullopt;
}

// Derives the id from the token alone, so socialAccount and convertToSocial find the same account
// for the same token without storing the token.
std::string externalIdOf(std::string_view accessToken)
{
    // Twelve hexadecimal digits are 48 bits, so the id is at most 281474976710655, which even a
    // double holds exactly.
    constexpr std::size_t DIGEST_DIGITS = 12;
    return engine::numberToText(engine::leadingInteger("0x" + digestOf(accessToken).substr(0, DIGEST_DIGITS)));
}

}

Accounts::Accounts(Server& server)
    : Module(server)
{
    Router& routes = server.routes();
    routes.add("POST api/1.1/registration/guest/create", std::bind_front(&Accounts::registerGuest, this));
    // The three "{}" segments fill request.arguments; authenticate reads the last one as the
    // provider.
    routes.add("POST web-login/login/{}/{}/{}", std::bind_front(&Accounts::logIn, this));
    routes.add("GET public/logout/{}/{}", std::bind_front(&Accounts::logOut, this));
    routes.add("POST api/1.0/player/transactions/reset-password", std::bind_front(&Accounts::resetPassword, this));
    server.addPlayerRoute("POST api/1.0/registration/guest/convert/ORVANE",
                          std::bind_front(&Accounts::convertToEmail, this));
    server.addPlayerRoute("POST api/1.0/registration/guest/convert/FACEBOOK",
                          std::bind_front(&Accounts::convertToSocial, this));
}

// Although const, this can add a player: the first lookup of the demo address, in any letter case,
// creates that account. Registration, conversion and password reset look up addresses here too, so
// registering the demo address is refused as taken.
Player* Accounts::findByAddress(std::string_view emailAddress) const
{
    Player* player = server().players().findByAddress(emailAddress);
    if (!player && engine::equalsIgnoringCase(engine::trimmed(emailAddress), DEMO_ADDRESS)) {
        player = &server().players().create({.name = DEMO_NAME, .avatar = "Female_02"});
        Players::setCredentials(*player, DEMO_ADDRESS, DEMO_PASSWORD);
    }
    return player;
}

// A repeated token leads back to the account that its first use created, because the external id
// is stored with the new player.
Player& Accounts::socialAccount(std::string_view accessToken) const
{
    const std::string externalId = externalIdOf(accessToken);
    if (Player* known = server().players().findByExternalId(externalId)) {
        return *known;
    }
    return server().players().create({.name = SOCIAL_NAME, .provider = SOCIAL_PROVIDER, .externalId = externalId});
}

Reply Accounts::registerGuest(const Request& request) const
{
    if (auto refusal = checkNewCredentials(request)) {
        return *refusal;
    }
    if (findByAddress(request.text("emailAddress"))) {
        return refuse(Refusal::AddressTaken, "This device is already registered.");
    }
    // The guest flag is what later lets this account through convertToEmail or convertToSocial.
    Player& player = server().players().create({.name = request.text("displayName"), .guest = true});
    Players::setCredentials(player, request.text("emailAddress"), request.text("password"));
    return jsonReply(Json::object({{"successful", true}, {"sessionDetails", openSession(player, true)}}));
}

Reply Accounts::logIn(const Request& request) const
{
    Player* player = authenticate(request);
    if (!player) {
        // An unknown address and a wrong password give the same answer, since authenticate returns
        // null for both.
        const Json result =
            Json::object({{"authenticated", false},
                          {"authenticationFailure", Json::object({{"userFacingMessage", WRONG_CREDENTIALS}})}});
        return jsonReply(Json::object({{"authenticationResult", result}}));
    }
    // The flag is worked out before openSession runs, so it describes the account as it stood
    // before this log-in: no session digests and no experience.
    const Json session = openSession(*player, player->sessionDigests.empty() && player->experience == 0);
    const Json loggedIn =
        Json::object({{"playerId", player->id}, {"name", player->name}, {"newPlayer", session["newPlayer"]}});
    // Registration sends the session object whole, while log-in spreads the same values over
    // "loggedInPlayer" and "sessionInformation".
    const Json information = Json::object({{"encodedSession", session["encodedSession"]},
                                           {"availability", session["availability"]},
                                           {"maintenanceStartsAtMillis", session["maintenanceStartsAtMillis"]}});
    return jsonReply(
        Json::object({{"authenticationResult", Json::object({{"authenticated", true}, {"loggedInPlayer", loggedIn}})},
                      {"sessionInformation", information}}));
}

// Upgrades the guest in place, so its id and everything else stored on the player stay. The new
// name and credentials are written once all checks have passed.
Reply Accounts::convertToEmail(Player& player, const Request& request) const
{
    if (!player.guest) {
        return refuse(Refusal::Other, "Only a guest account can be converted.");
    }
    if (auto refusal = checkNewCredentials(request)) {
        return *refusal;
    }
    if (findByAddress(request.text("emailAddress"))) {
        return refuse(Refusal::AddressRegistered, "That email address is already registered.");
    }
    Players::setCredentials(player, request.text("emailAddress"), request.text("password"));
    player.name = request.text("displayName");
    player.guest = false;
    return jsonReply(Json::object({{"successful", true}}));
}

Reply Accounts::convertToSocial(Player& player, const Request& request) const
{
    const std::string token = request.text("accessToken");
    if (!player.guest || token.empty()) {
        return refuse(Refusal::Other, "Only a guest account can be converted, and only with an access token.");
    }
    // This must come before the changes below: two players with one external id would make the
    // lookup in socialAccount ambiguous.
    if (server().players().findByExternalId(externalIdOf(token))) {
        return refuse(Refusal::SocialUserRegistered, "That user already has an account.");
    }
    player.name = SOCIAL_NAME;
    player.guest = false;
    player.provider = SOCIAL_PROVIDER;
    // From here on a log-in with the same token reaches this player through socialAccount.
    player.externalId = externalIdOf(token);
    // The device is free to register a new guest, and no longer opens this account.
    player.addressDigest.clear();
    player.passwordHash.clear();
    return jsonReply(Json::object({{"successful", true}, {"displayName", player.name}}));
}

Reply Accounts::logOut(const Request& request) const
{
    const std::string key = Server::sessionKeyOf(request);
    Player* player = server().players().findBySession(key);
    if (player) {
        Players::closeSession(*player, key);
    }
    // A key that opens no session gets 401. A request without a key counts as logged out already
    // and gets the same empty success as a session just closed.
    return player || key.empty() ? jsonReply() : textReply("No session", status::UNAUTHORIZED);
}

/// The sandbox sends no mail, so the password stays as it is.
Reply Accounts::resetPassword(const Request& request) const
{
    // The status is 200 either way; only the code tells a known address from an unknown one.
    const Json message = Json::object({{"code", findByAddress(request.text("email")) ? "success" : "unknown"}});
    return jsonReply(Json::object({{"globalMessages", Json::array({message})}}));
}

// Returns null when the log-in fails. The provider is matched exactly, letter case included; any
// other last segment means a log-in by address and password. back() needs a non-empty list, which
// the three "{}" of the log-in route ensure.
Player* Accounts::authenticate(const Request& request) const
{
    if (request.arguments.back() == SOCIAL_PROVIDER) {
        const std::string token = request.text("accessToken");
        return token.empty() ? nullptr : &socialAccount(token);
    }
    Player* player = findByAddress(request.text("email"));
    return player && matchesPassword(player->passwordHash, request.text("password")) ? player : nullptr;
}

// Opens a new session on the player and describes it along with the availability and maintenance
// time that Configuration holds at this moment.
Json Accounts::openSession(Player& player, bool isNew) const
{
    const auto& configuration = server().module<Configuration>();
    return Json::object({{"encodedSession", Players::openSession(player)},
                         {"playerId", player.id},
                         {"name", player.name},
                         {"newPlayer", isNew},
                         {"availability", configuration.availability()},
                         {"maintenanceStartsAtMillis", configuration.maintenanceStartsAtMillis()}});
}

}
