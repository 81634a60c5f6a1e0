#pragma once

#include "infrastructure/purchasing/ChipProduct.hpp"

namespace reelhaven {

struct BuyChipProductMessage {
    ChipProduct chipProduct;
};

/// Comes with the first balance after a credited purchase.
struct ChipPackagePurchasedMessage {
    double newBalance = 0;
    /// 0 on the web, whose cashier reports nothing back.
    double chipsPurchased = 0;

    std::string toString() const
    {
        return "[ChipPackagePurchasedMessage]: newBalance=" + engine::numberToText(newBalance) +
               ", chipsPurchased=" + engine::numberToText(chipsPurchased);
    }
};

/// What the app store says of one product.
struct ProductDetailsMessage {
    ChipProduct product;
};

}
