#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <numeric>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Sorts the elements stably by a key that is worked out once for each of them, and not once for each comparison.
/// A key that costs what its element holds, such as a name in capitals, then costs the same for a name from outside
/// of a million letters as reading it once, where a key in the comparison would cost that many times over.
template <std::ranges::random_access_range Elements, typename KeyOf>
void stableSortByKey(Elements& elements, KeyOf keyOf)
{
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf&, std::ranges::range_reference_t<Elements>>>;
    using Element = std::ranges::range_value_t<Elements>;

    std::vector<Key> keys;
    keys.reserve(std::ranges::size(elements));
    for (auto&& element : elements) {
        keys.push_back(std::invoke(keyOf, element));
    }
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&keys](std::size_t index) -> const Key& { return keys[index]; });

    std::vector<Element> sorted;
    sorted.reserve(order.size());
    const auto first = std::ranges::begin(elements);
    for (const std::size_t index : order) {
        sorted.push_back(std::move(first[static_cast<std::ranges::range_difference_t<Elements>>(index)]));
    }
    std::ranges::move(sorted, first);
}

}
