/*
 * Asks the web API in a single POST for the gifting statuses of several players and turns the
 * reply's list into records. lookupStatusesByIds hands readStatuses over as the transform of the
 * reply, so its promise resolves with the records built there.
 */
#include "infrastructure/gifting/BuddyGiftingStatusService.hpp"

#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("BuddyGiftingStatusService");

}

std::vector<GiftableBuddy> BuddyGiftingStatusService::readStatuses(const engine::Json& reply)
{
    std::vector<GiftableBuddy> statuses;
    for (const engine::Json& entry : reply.items()) {
        // An entry whose status falls back to the empty text stays in the list, and eligible() is
        // false for it.
        statuses.push_back({.playerId = entry["playerId"].textOr(""),
                            .displayName = entry["displayName"].textOr(""),
                            .avatarUrl = entry["urlForImage"].textOr(""),
                            .giftingStatus = entry["giftable"].textOr("")});
    }
    return statuses;
}

engine::Promise<std::vector<GiftableBuddy>>
BuddyGiftingStatusService::lookupStatusesByIds(const std::vector<std::string>& playerIds)
{
    // Without ids there is nothing to ask: the caller gets an empty list and no request is made.
    if (playerIds.empty()) {
        return engine::Promise<std::vector<GiftableBuddy>>::resolved(std::vector<GiftableBuddy>());
    }
    PromiseTemplate<std::vector<GiftableBuddy>> call(_promises);
    call.withLabel("buddyGiftingStatusService#lookupStatusesByIds")
        .withOrvaneError(OrvaneErrorCodes::GIFTING_SERVICE_STATUS_CHECK_FAILED,
                         "Unable to retrieve player gifting statuses.")
        .withLogger(LOG);
    _webApi.execute(lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::GIFTING_STATUS_ENDPOINT,
                    {{"csvPlayerIds", engine::join(playerIds, ",")}}, call.resolveWithTransformedArg(readStatuses),
                    call.reject());
    return call.promise();
}

}
