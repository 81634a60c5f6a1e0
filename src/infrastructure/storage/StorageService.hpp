#pragma once

#include "engine/core/Text.hpp"

namespace reelhaven {

/// Texts that are kept on the device across runs.
class StorageService {
public:
    virtual ~StorageService() = default;

    /// Opens the store. Called once, before anything else.
    virtual void init(const std::string& storeId) = 0;
    virtual void store(const std::string& key, const engine::OptionalText& value) = 0;
    virtual engine::OptionalText retrieve(const std::string& key) const = 0;
};

}
