#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// A popup that slides in from below the stage and out again.
class SlidingPopup : public Popup {
public:
    static constexpr engine::Seconds SLIDING_UP_TIME{0.4};
    static constexpr engine::Seconds SLIDING_DOWN_TIME{0.4};

    engine::Promise<> animatePopupOpening() override { return slideIn(); }
    engine::Promise<> animatePopupClosing() override { return slideOut(); }
};

}
