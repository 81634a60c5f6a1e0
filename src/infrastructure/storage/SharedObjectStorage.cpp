/*
 * Forwards reads and writes to the runtime's storage under the store id that init() remembers, so
 * init() has to run before store() and retrieve() for them to reach that store.
 */
#include "infrastructure/storage/SharedObjectStorage.hpp"

#include "engine/runtime/Storage.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("SharedObjectStorage");

}

void SharedObjectStorage::init(const std::string& storeId)
{
    LOG.info("init invoked. id=" + storeId);
    _storeId = storeId;
}

void SharedObjectStorage::store(const std::string& key, const engine::OptionalText& value)
{
    _storage.write(_storeId, key, value);
}

engine::OptionalText SharedObjectStorage::retrieve(const std::string& key) const
{
    return _storage.read(_storeId, key);
}

}
