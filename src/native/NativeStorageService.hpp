#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/storage/SharedObjectStorage.hpp"

namespace reelhaven {

class OrvaneNativeExtension;

/// Keeps the texts in the own native extension's preferences, or in a local store where there is no extension.
class NativeStorageService final : public engine::Service, public StorageService {
public:
    NativeStorageService(OrvaneNativeExtension& extension, engine::Storage& storage)
        : _extension(extension)
        , _fallback(storage)
    {
    }

    void init(const std::string& storeId) override;
    void store(const std::string& key, const engine::OptionalText& value) override;
    engine::OptionalText retrieve(const std::string& key) const override;

private:
    bool needsFallback(std::string_view action, const std::string& key) const;

    OrvaneNativeExtension& _extension;
    SharedObjectStorage _fallback;
};

}
