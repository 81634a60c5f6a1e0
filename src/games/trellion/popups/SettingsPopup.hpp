#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// The lobby menu, which leads to the settings, to support and to the follow-us links.
class SettingsPopup final : public Popup {
public:
    void setup() override;

protected:
    Descriptor getDescriptor() const override;
};

}
