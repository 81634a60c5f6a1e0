#pragma once

#include "gamemodule/components/RHPopupManager.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace testing_support {

/// A scenario about popups. A popup's node is named after its type.
class PopupStage : public Scenario {
protected:
    using Type = reelhaven::RHPopupManager;

    /// Long enough for any popup to come in or go out.
    static constexpr engine::Seconds SETTLING_TIME{0.5};

    static reelhaven::PopupManager& popups() { return Type::getInstance(); }

    /// Starts the game and waits for the lobby. The server forgets the requests of the start.
    void startInLobby();

    /// Puts the framework's own registry in the place of the game's.
    static void installFrameworkRegistry();

    template <typename T = reelhaven::Popup>
    T& open(std::string_view type)
    {
        const std::shared_ptr<T> popup = popups().addPopup<T>(type);
        if (!popup) {
            throw engine::Error("The registry made no such popup: " + std::string(type));
        }
        game.advance(SETTLING_TIME);
        return *popup;
    }

    /// Taps a component of the active popup and lets things settle.
    void press(std::string_view layerName);

    /// The types of the open popups, from the oldest to the newest.
    static std::vector<std::string> stack();
};

}
