/*
 * Replaces a list of players by their gifting statuses, in the players' order whatever the order
 * of the answer. transform collects the ids and asks the status service, then inOrderOf matches
 * the answer to them and rejects the whole result if an id has no status.
 */
#include "infrastructure/gifting/BuddyGiftingStatusTransformer.hpp"

#include "infrastructure/gifting/BuddyGiftingStatusService.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"

#include <algorithm>
#include <unordered_map>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("BuddyGiftingStatusTransformer");

using Rows = AsyncArrayTransformer::Rows;

engine::Promise<Rows> inOrderOf(const std::vector<std::string>& ids, const Rows& statuses)
{
    // A player's first status is the player's, found by id however many players there are.
    std::unordered_map<std::string_view, const GiftableBuddy*> byPlayer;
    // The keys and pointers refer into `statuses`, which must stay unchanged while the map is in
    // use; the rows are copies.
    for (const GiftableBuddy& status : statuses) {
        byPlayer.try_emplace(status.playerId, &status);
    }
    Rows rows;
    // Ids b, a, b with statuses a, b, c give the rows b, a, b: a repeated id repeats its row, and
    // c is dropped.
    for (const std::string& id : ids) {
        const auto status = byPlayer.find(id);
        if (status == byPlayer.end()) {
            return engine::Promise<Rows>::rejected(
                std::make_shared<engine::Error>("Unknown status for player with id " + id));
        }
        rows.push_back(*status->second);
    }
    return engine::Promise<Rows>::resolved(std::move(rows));
}

}

engine::Promise<Rows> BuddyGiftingStatusTransformer::transform(const std::vector<ListedPlayer>& players)
{
    std::vector<std::string> ids;
    std::ranges::transform(players, std::back_inserter(ids), &ListedPlayer::playerId);

    PromiseTemplate<Rows> call(_promises);
    call.withLabel("buddyGiftingStatusTransformer#transform")
        .withOrvaneError(OrvaneErrorCodes::FRIENDS_GIFTING_STATUS_TRANSFORM_FAILED,
                         "Unable to check buddy gifting statuses")
        .withLogger(LOG);
    // The ids are captured by copy because the match may run after transform has returned.
    const auto match =
        call.resolveWithDeferredTransformedArg([ids](const Rows& statuses) { return inOrderOf(ids, statuses); });
    _statuses.lookupStatusesByIds(ids).then(lifetime(), match, call.reject());
    return call.promise();
}

}
