#pragma once

#include "games/trellion/popups/SlidingPopup.hpp"
#include "infrastructure/purchasing/ChipProduct.hpp"

namespace reelhaven {

/// A special offer. It stays open during the purchase, and is closed once that has been credited.
class OfferPopup final : public SlidingPopup {
public:
    void setup() override;
    void init(const ChipProduct& product);

protected:
    Descriptor getDescriptor() const override;

private:
    ChipProduct _product;
};

}
