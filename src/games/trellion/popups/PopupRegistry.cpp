#include "games/trellion/popups/PopupManager.hpp"

namespace reelhaven {

PopupPtr PopupManager::createPopup(std::string_view type)
{
    return createFrom({}, type);
}

}
