/*
 * Drives popup tests through the manager that `popups()` returns: a tap is addressed by the active
 * popup's type, and game time then runs on for the settling time.
 */
#include "tests/support/scenario/PopupStage.hpp"

namespace testing_support {

void PopupStage::startInLobby()
{
    game.start();
    game.waitUntilShown("lobby");
    game.advance(2s);
    server.forgetRequests();
}

void PopupStage::installFrameworkRegistry()
{
    engine::Sprite& layer = *popups().parent();
    // The layer is taken from the manager in place before this call, and the manager in place
    // after it is added there.
    reelhaven::PopupManager::setup();
    layer.addChild(engine::share(popups()));
}

void PopupStage::press(std::string_view layerName)
{
    const reelhaven::PopupPtr active = popups().activePopup();
    ASSERT_TRUE(active) << "No popup is open to tap " << layerName << " on";
    game.tap(active->type() + "/" + std::string(layerName));
    game.advance(SETTLING_TIME);
}

std::vector<std::string> PopupStage::stack()
{
    std::vector<std::string> types;
    for (const reelhaven::PopupPtr& popup : popups().popups()) {
        types.push_back(popup->type());
    }
    return types;
}

}
