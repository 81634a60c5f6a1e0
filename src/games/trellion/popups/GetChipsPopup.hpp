#pragma once

#include "games/trellion/popups/GetChipsPopupButton.hpp"
#include "games/trellion/popups/SlidingPopup.hpp"

namespace reelhaven {

/// The chips store. It shows a loading indicator until it is given the catalogue.
class GetChipsPopup : public SlidingPopup {
public:
    using PressAction = GetChipsPopupButton::PressAction;

    void setup() override;
    bool shouldAutoScaleDown() const override { return false; }

    void init(const AvailableChipProducts& catalogue, PressAction onPress);

protected:
    static constexpr std::string_view TITLE = "title";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";

    using PackageButton = std::shared_ptr<GetChipsPopupButton>;

    Descriptor getDescriptor() const override;
    virtual PackageButton getButton(int position, const ChipProduct& product, PressAction onPress);
    /// A game's chance to add free-chips buttons to `buttons` before they are laid out.
    virtual void addFyber() {}
    std::vector<PackageButton>& buttons() { return _buttons; }

private:
    void takeChipProducts(const std::vector<ChipProduct>& products, const PressAction& onPress);
    void slideButtonsIn();
    void lockForAMoment();

    std::vector<PackageButton> _buttons;
};

}
