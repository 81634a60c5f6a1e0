/*
 * Finds out which provider each gift recipient plays through and sends one joint Facebook request
 * to those who can be reached there. notifyRecipients starts the lookup, and the continuation
 * passes its result to reachableAmong, which picks the external ids. A lookup or request that
 * fails rejects the promise through the same template, which adds the error code and the log.
 */
#include "infrastructure/gifting/GiftingNotificationService.hpp"

#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/facebook/FacebookAPI.hpp"
#include "infrastructure/facebook/FacebookService.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"
#include "infrastructure/player/PlayerProviderLookupService.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("GiftingNotificationService");

constexpr const char* TITLE = "Send gift";
constexpr const char* MESSAGE = "sent you FREE chips! Collect 100 chips, or choose a Mystery Gift!";

}

engine::Promise<> GiftingNotificationService::notifyRecipients(const std::vector<std::string>& playerIds)
{
    PromiseTemplate<> call(_promises);
    call.withLabel("giftingNotificationService#notifyRecipients")
        .withOrvaneError(OrvaneErrorCodes::GIFTING_SERVICE_FAILED_TO_NOTIFY_RECIPIENTS,
                         "Unable to notify gift recipients.")
        .withLogger(LOG);
    const auto notify = [this, resolve = call.resolveWithNoArgs(),
                         reject = call.reject()](const std::vector<PlayerProviderInfo>& players) {
        try {
            // The request alone resolves the promise, so an empty list of users settles nothing.
            if (const std::vector<std::string> users = reachableAmong(players); !users.empty()) {
                _facebook.sendUserToUserRequests(users, TITLE, MESSAGE).then(lifetime(), resolve, reject);
            }
        } catch (...) {
            // What is thrown while the request is prepared is caught here and logged under a code
            // of its own, with the original error as its cause.
            const engine::ErrorPtr error =
                makeError(OrvaneErrorCodes::GIFTING_SERVICE_NOTIFY_FAILED_FACEBOOK_RECIPIENTS,
                          "Failed to notify Facebook players.", engine::currentError());
            LOG.error(error->message(), error);
        }
    };
    _providers.identifyProvidersForPlayersWithIds(playerIds).then(lifetime(), notify, call.reject());
    return call.promise();
}

// Picks players who have an external id and whose provider is Facebook, in whatever case the name
// is written. Off the canvas the result is empty for any input. The id is tested before it is
// dereferenced, so the order of the conditions matters.
std::vector<std::string>
GiftingNotificationService::reachableAmong(const std::vector<PlayerProviderInfo>& players) const
{
    std::vector<std::string> users;
    for (const PlayerProviderInfo& player : players) {
        if (_configuration.facebookCanvas() && player.externalId &&
            engine::equalsIgnoringCase(player.providerName, FacebookService::FACEBOOK_PROVIDER_NAME)) {
            users.push_back(*player.externalId);
        }
    }
    return users;
}

}
