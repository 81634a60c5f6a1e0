/*
 * Adapts the runtime's storage to the StorageService interface by adding one remembered store id
 * to each read and write.
 */
#pragma once

#include "infrastructure/storage/StorageService.hpp"

namespace engine {
class Storage;
}

namespace reelhaven {

/// Keeps the texts in one of the runtime's local stores.
class SharedObjectStorage final : public StorageService {
public:
    explicit SharedObjectStorage(engine::Storage& storage)
        : _storage(storage)
    {
    }

    void init(const std::string& storeId) override;
    void store(const std::string& key, const engine::OptionalText& value) override;
    engine::OptionalText retrieve(const std::string& key) const override;

private:
    // Held by reference, so the storage has to outlive this object.
    engine::Storage& _storage;
    std::string _storeId;
};

}
