#include "tests/scenarios/monkey/Wayfinding.hpp"

#include "games/slots/controlpanel/SpinButton.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "tests/scenarios/monkey/Chance.hpp"

namespace monkey {
namespace {

using reelhaven::PopupManager;

/// The ways out of a popup, the most harmless first.
constexpr const char* WAYS_OUT[]{
    "button_close",  "button_red_close", "later",     "button_later",   "button_back",
    "button_cancel", "button_no",        "button_ok", "button_confirm",
};

constexpr const char* MACHINE_ICONS[]{"icon_bonus", "icon_carnival", "icon_cavern", "icon_gummy"};

std::optional<std::string> activePopupType()
{
    if (engine::Container::exists() && PopupManager::isInstalled() && PopupManager::getInstance().activePopup()) {
        return PopupManager::getInstance().activePopup()->type();
    }
    return std::nullopt;
}

bool tapIfPossible(testing_support::Game& game, const std::string& path)
{
    const bool possible = game.canTap(path);
    if (possible) {
        game.tap(path);
    }
    return possible;
}

}

void stepTowardsATable(testing_support::Game& game, engine::Random& random)
{
    if (const auto popup = activePopupType()) {
        for (const char* button : WAYS_OUT) {
            if (tapIfPossible(game, *popup + "/" + button)) {
                return;
            }
        }
    } else if (game.shows("spinButton")) {
        // Such a tap also closes the menu, and ends auto-spin.
        const auto& button = game.node<reelhaven::SpinButton>("spinButton");
        if (button.autoSpinning() || !game.canTap("spinButton")) {
            game.tapAt(button.globalBounds().center());
        }
    } else if (const std::string icon = anyOf(random, MACHINE_ICONS); !tapIfPossible(game, icon) && game.shows(icon)) {
        // A touch on something that covers the machine, such as the open options menu, mostly closes it.
        game.tapAt(game.node(icon).globalBounds().center());
    }
}

void leaveTheTable(testing_support::Game& game)
{
    for (const char* button : {"optionsButton", "lobbyButton", "LEAVE_GAME/button_yes"}) {
        tapIfPossible(game, button);
        game.advance(1s);
    }
}

bool showsFinalPopup(const testing_support::Game& game)
{
    const auto popup = activePopupType();
    if (popup == PopupManager::MAINTENANCE_POPUP) {
        return game.shows(*popup) && !game.shows(*popup + "/button_ok") && game.shows(*popup + "/text_message");
    }
    return popup == PopupManager::FORCE_UPDATE_POPUP;
}

}
