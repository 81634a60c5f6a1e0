#pragma once

#include "games/slots/controlpanel/RadialMenuPanel.hpp"

namespace reelhaven {

/// The lobby's menu: sound and support.
class LobbyOptionsButton final : public RadialMenuPanel {
public:
    LobbyOptionsButton();
};

}
