/*
 * Fetches buddies one page at a time and sends the server the ids of friends at a provider. A page
 * request hands its outcome to the caller through a promise, and its reply is read leniently, so
 * that a bad number does not cost the buddies. A synchronisation returns nothing, and its failure
 * is only logged.
 */
#include "infrastructure/buddies/PlayerRelationshipService.hpp"

#include "engine/core/Numbers.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"
#include "infrastructure/player/BuddyCountRange.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <fmt/core.h>

#include <cmath>

namespace reelhaven {

using namespace OrvaneHttpEndpoints;

namespace {

constexpr OrvaneLogger LOG("PlayerRelationshipService");

/// A page of buddies: its numbers count buddies, of which a player may have thousands.
constexpr engine::Range RANGES[]{
    // pageNumber looks its field up by name here, so a further field read through it needs its own
    // row.
    buddyCountRange("pageSize"),
    buddyCountRange("pageIndex"),
    buddyCountRange("pageCount"),
};

/// A number left out, or one that makes no sense, is 0, and the page's buddies are taken all the same.
std::int32_t pageNumber(const engine::Json& reply, std::string_view field)
{
    const double number = reply[field].number();
    if (!rangeOf(RANGES, field).holds(number)) {
        // Not-a-number becomes 0 without a warning; only a real number outside the range is
        // logged.
        if (!std::isnan(number)) {
            LOG.warn(fmt::format("A page of buddies has a {} out of range: {}", field, reply[field].dump()));
        }
        return 0;
    }
    // Converting a double that the integer cannot hold is undefined, so the cast must stay behind
    // the range check.
    return static_cast<std::int32_t>(number);
}

}

Page<Buddy> PlayerRelationshipService::readPage(const engine::Json& reply)
{
    Page<Buddy> page{.pageSize = pageNumber(reply, "pageSize"),
                     .pageIndex = pageNumber(reply, "pageIndex"),
                     .pageCount = pageNumber(reply, "pageCount")};
    const engine::Json::Array& buddies = reply["buddies"].items();
    // Only the id and the name are filled in. An entry without them is kept with empty texts, so
    // the list matches the reply entry for entry.
    for (const engine::Json& buddy : buddies) {
        page.items.push_back(
            {.playerId = buddy["playerId"].textOr(""), .displayName = buddy["displayName"].textOr("")});
    }
    return page;
}

engine::Promise<Page<Buddy>>
PlayerRelationshipService::loadPageOfBuddies(const std::string& filter, std::uint32_t pageIndex, std::uint32_t pageSize)
{
    engine::Form fields{{"pageSize", std::to_string(pageSize)}, {"pageIndex", std::to_string(pageIndex)}};
    // An empty filter is left out of the request altogether.
    if (!filter.empty()) {
        fields.add("filter", filter);
    }
    PromiseTemplate<Page<Buddy>> call(_promises);
    call.withLabel("playerRelationshipService#loadBuddies")
        .withOrvaneError(OrvaneErrorCodes::GIFTING_SERVICE_UNABLE_TO_LOAD_BUDDIES, "Unable to load buddy.")
        .withLogger(LOG);
    _webApi.execute(lifetime(), HttpRequest::GET, BUDDIES_PER_PAGE_ENDPOINT, std::move(fields),
                    call.resolveWithTransformedArg(readPage), call.reject());
    return call.promise();
}

void PlayerRelationshipService::synchroniseBuddies(std::vector<std::string> externalIds, ProviderEnum provider)
{
    // Empty ids go first, so a list of nothing but empty ids sends no request, and "a", "", "b" is
    // sent as "a,b".
    std::erase(externalIds, "");
    if (externalIds.empty()) {
        LOG.warn("Synchronising buddy called with no external pals");
        return;
    }
    const auto onFailure = [](const engine::ErrorPtr& cause) {
        const engine::ErrorPtr error =
            makeError(OrvaneErrorCodes::UNABLE_TO_SYNCHRONISE_BUDDIES, "Unable to synchronise buddy.", cause);
        LOG.error(error->message(), error);
    };
    _webApi.execute(lifetime(), HttpRequest::POST, fill(SYNC_BUDDIES_ENDPOINT, {std::string(nameOf(provider))}),
                    {{"externalIds", engine::join(externalIds, ",")}}, {}, onFailure);
}

}
