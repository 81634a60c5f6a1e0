/*
 * Keeps texts in one map, keyed by store and key together.
 */
#include "engine/runtime/MemoryStorage.hpp"

namespace engine {

OptionalText MemoryStorage::read(std::string_view store, std::string_view key)
{
    const auto found = _entries.find({std::string(store), std::string(key)});
    return found == _entries.end() ? std::nullopt : found->second;
}

void MemoryStorage::write(std::string_view store, std::string_view key, const OptionalText& value)
{
    // A stored none reads back just like a missing entry.
    _entries[{std::string(store), std::string(key)}] = value;
}

}
