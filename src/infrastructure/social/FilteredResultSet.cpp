/*
 * Filters and sorts the players when the list is first needed, keeps the outcome until the filter
 * changes, and passes one page of it at a time to the transformer.
 */
#include "infrastructure/social/FilteredResultSet.hpp"

#include "engine/core/Sorting.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"

#include <algorithm>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("FilteredResultSet");

// Lower case makes both the order and the filter ignore case. Players without a name get an empty
// key and so sort first.
std::string sortKeyOf(const ListedPlayer& player)
{
    return engine::toLowerCase(player.displayName.value_or(""));
}

}

FilteredResultSet::FilteredResultSet(std::vector<ListedPlayer> items, AsyncArrayTransformer& transformer,
                                     ManagedPromiseFactory& promises)
    : _items(std::move(items))
    , _transformer(transformer)
    , _promises(promises)
{
}

engine::Promise<AsyncArrayTransformer::Rows> FilteredResultSet::getResults(std::size_t start, std::size_t count)
{
    const std::vector<ListedPlayer>& visible = visibleItems();
    std::vector<ListedPlayer> page;
    // With five visible players, start 3 and count 4 give the last two. A start past the end gives
    // an empty page, which still goes to the transformer.
    for (std::size_t index = start; index < visible.size() && page.size() < count; ++index) {
        page.push_back(visible[index]);
    }

    PromiseTemplate<AsyncArrayTransformer::Rows> call(_promises);
    call.withLabel("filteredResultSet#getResults")
        .withOrvaneError(OrvaneErrorCodes::FILTERED_RESULT_SET_ACCESS_FAILURE, "Unable to access items")
        .withLogger(LOG);
    _transformer.transform(page).then(_promises.lifetime(), call.resolveWithArgFromDelegate(), call.reject());
    return call.promise();
}

void FilteredResultSet::updateDisplayNameFilter(engine::OptionalText filter)
{
    _filter = std::move(filter);
    // Without this the next page would still come from the old filter.
    _visible.reset();
}

const std::vector<ListedPlayer>& FilteredResultSet::visibleItems()
{
    if (!_visible) {
        std::ranges::copy_if(_items, std::back_inserter(_visible.emplace()), [this](const ListedPlayer& player) {
            // The name is tested first, so that a player without one fails every filter, even an
            // empty one.
            return !_filter || (player.displayName && sortKeyOf(player).starts_with(engine::toLowerCase(*_filter)));
        });
        engine::stableSortByKey(*_visible, sortKeyOf);
    }
    return *_visible;
}

}
