#pragma once

#include "games/trellion/popups/SoundSwitchesPopup.hpp"

namespace reelhaven {

/// The settings at a table, with the ways to support and to the lobby.
class SettingsGamePopup : public SoundSwitchesPopup {
public:
    void setup() override;

    /// With chips in the bonus bank the player is asked before leaving.
    void init(double bonusBank);

protected:
    Descriptor getDescriptor() const override;
    void updateButtons() override;
    virtual void onExitToLobby();

private:
    bool _askForConfirmation = false;
};

}
