#pragma once

#include "games/trellion/popups/SupportPopup.hpp"

namespace reelhaven {

/// The support menu, which slides in over the whole screen and also leads to the app store and the social network.
class RHSupportPopup final : public SupportPopup {
public:
    void setup() override;

    bool shouldAutoScaleDown() const override { return false; }
    engine::Promise<> animatePopupOpening() override { return slideIn(); }
    engine::Promise<> animatePopupClosing() override { return slideOut(); }

protected:
    Descriptor getDescriptor() const override;
    void onRateTheApp() override;
    void onLikeUsOnFacebook() override;

private:
    void setUpLikeButton();
};

}
