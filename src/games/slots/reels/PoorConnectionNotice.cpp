/*
 * Builds the hidden sign out of two images centred on its origin: a stretchable panel and an icon,
 * which is added second so that it lies on top.
 */
#include "games/slots/reels/PoorConnectionNotice.hpp"

#include "engine/display/Image.hpp"
#include "games/trellion/resources/AssetsManager.hpp"

namespace reelhaven {

PoorConnectionNotice::PoorConnectionNotice()
{
    setName("poorConnection");
    setVisible(false);

    const auto panel = add<engine::Image>(AssetsManager::getTexture("wifi-background"));
    panel->setScale9Grid(engine::Rectangle{30, 30, 20, 20});
    panel->alignPivot();
    panel->setSize(200, 200);

    const auto icon = add<engine::Image>(AssetsManager::getTexture("wifi"));
    icon->alignPivot();
    icon->setScale(0.8);
}

}
