#pragma once

#include "engine/runtime/extensions/AppleStore.hpp"

namespace reelhaven {

/// A product of Apple's store, and once it is paid for, the proof of that.
struct ChipsPackageForIos {
    std::string productId;
    std::string price;
    /// Empty if the store's locale names none.
    std::string currency;
    std::string transactionId;
    std::string receipt;

    static ChipsPackageForIos parseStoreKitProduct(const engine::AppleStore::Product& product);
    /// The ids of the six packages, each followed by its eight promotions.
    static std::vector<std::string> allProductIds();
};

}
