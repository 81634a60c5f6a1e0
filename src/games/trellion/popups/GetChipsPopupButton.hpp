#pragma once

#include "games/trellion/components/SpriteWithDescriptor.hpp"
#include "infrastructure/purchasing/ChipProduct.hpp"

namespace reelhaven {

/// One package of the chips store, on its plinth.
class GetChipsPopupButton : public SpriteWithDescriptor {
public:
    using PressAction = std::function<void(const ChipProduct&)>;

    /// The position counts from 1 and chooses the plinth.
    GetChipsPopupButton(int position, ChipProduct product, PressAction onPress);

protected:
    void setUp() override;

private:
    void showProduct();

    int _position;
    ChipProduct _product;
    PressAction _onPress;
};

}
