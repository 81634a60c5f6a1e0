#pragma once

#include "games/trellion/popups/SoundSwitchesPopup.hpp"

namespace reelhaven {

/// The settings that the lobby menu opens.
class SettingsLobbyPopup final : public SoundSwitchesPopup {
public:
    void setup() override;

protected:
    Descriptor getDescriptor() const override;
};

}
