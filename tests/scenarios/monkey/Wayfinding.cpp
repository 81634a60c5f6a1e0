#include "tests/scenarios/monkey/Wayfinding.hpp"

#include "games/slots/controlpanel/SpinButton.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "tests/scenarios/monkey/Chance.hpp"
#include "tests/support/NodeSearch.hpp"

namespace monkey {
namespace {

using reelhaven::PopupManager;

/// In the order of the machines.
constexpr const char* MACHINE_ICONS[]{"icon_bonus", "icon_carnival", "icon_cavern", "icon_gummy"};

reelhaven::PopupPtr activePopup()
{
    return engine::Container::exists() && PopupManager::isInstalled() ? PopupManager::getInstance().activePopup()
                                                                      : nullptr;
}

std::optional<std::string> activePopupType()
{
    const reelhaven::PopupPtr popup = activePopup();
    return popup ? std::optional(popup->type()) : std::nullopt;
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
    if (const reelhaven::PopupPtr popup = activePopup()) {
        // Any of its buttons leads on in the end, be it out of the popup or to one that has a way out.
        const engine::Stage& stage = engine::Stage::current();
        if (const auto buttons = testing_support::tappableButtonsIn(stage, *popup); !buttons.empty()) {
            game.tapAt(*testing_support::touchPointOf(stage, *anyOf(random, buttons)));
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

std::string_view machineIcon(testing_support::Machine machine)
{
    return MACHINE_ICONS[static_cast<std::size_t>(machine)];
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
    return showsForcedUpdate();
}

bool showsForcedUpdate()
{
    return activePopupType() == PopupManager::FORCE_UPDATE_POPUP;
}

}
