#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/social/AsyncArrayTransformer.hpp"

namespace reelhaven {

class ManagedPromiseFactory;

/// A list of players in the order of their names, filtered by the start of the name and read page by page.
class FilteredResultSet {
public:
    FilteredResultSet(std::vector<ListedPlayer> items, AsyncArrayTransformer& transformer,
                      ManagedPromiseFactory& promises);

    engine::Promise<AsyncArrayTransformer::Rows> getResults(std::size_t start, std::size_t count);

    /// Without a filter even the players who have no name are listed.
    void updateDisplayNameFilter(engine::OptionalText filter);
    std::size_t visibleItemCount() { return visibleItems().size(); }

private:
    const std::vector<ListedPlayer>& visibleItems();

    std::vector<ListedPlayer> _items;
    AsyncArrayTransformer& _transformer;
    ManagedPromiseFactory& _promises;
    engine::OptionalText _filter;
    std::optional<std::vector<ListedPlayer>> _visible;
};

/// Makes result sets whose rows the container's transformer completes.
class TransformingResultSetFactory final : public engine::Service {
public:
    TransformingResultSetFactory(AsyncArrayTransformer& transformer, ManagedPromiseFactory& promises)
        : _transformer(transformer)
        , _promises(promises)
    {
    }

    FilteredResultSet create(std::vector<ListedPlayer> items) const
    {
        return {std::move(items), _transformer, _promises};
    }

private:
    AsyncArrayTransformer& _transformer;
    ManagedPromiseFactory& _promises;
};

}
