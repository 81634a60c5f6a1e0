#pragma once

#include "games/trellion/popups/OrvaneLoginErrorPopup.hpp"
#include "games/trellion/popups/PopupManager.hpp"

/// What the log-in flows do to the popups that start them. A flow can also run before there is a popup manager.
namespace reelhaven::LoginPopups {

inline void close(std::string_view type)
{
    if (PopupManager::isInstalled()) {
        PopupManager::getInstance().closePopupByType(type);
    }
}

inline void showError(std::string_view reason)
{
    if (PopupManager::isInstalled()) {
        PopupManager::getInstance().addPopup<OrvaneLoginErrorPopup>(PopupManager::LOGIN_ERROR_POPUP)->init(reason);
    }
}

/// Lets the popup take touches again, if it is open.
inline void reactivate(std::string_view type)
{
    if (const PopupPtr popup =
            PopupManager::isInstalled() ? PopupManager::getInstance().getPopupByType(type) : nullptr) {
        popup->setActive(true);
    }
}

}
