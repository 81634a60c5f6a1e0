/*
 * Holds the lobby back until the language is settled and the lobby's textures can be used,
 * whichever comes last. The bootstrap message starts this wait, and containerInit must have run
 * for that message to be heard. A lost session leads back to the lobby with an error popup.
 */
#include "games/trellion/general/ViewNavigator.hpp"

#include "gamemodule/popups/error/RHErrorPopup.hpp"
#include "games/trellion/components/CameraAperture.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/game/IServerSender.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

ViewNavigator::ViewNavigator()
{
    setAlpha(0.9999);
}

void ViewNavigator::containerInit()
{
    Services::bus().on<BootstrapSuccessEnterLobby>(lifetime(), [this] { onBootstrapSuccess(); });
    Services::bus().on<ClientMessage>(lifetime(), ClientMessage::COULD_NOT_EXTEND_SESSION, [this] { onSessionLost(); });
}

bool ViewNavigator::onTheWeb()
{
    return !isMobile(Services::globalVars().platform());
}

void ViewNavigator::onBootstrapSuccess()
{
    // A repeated bootstrap message stops here, so the language is requested and the lobby shown
    // for the first message only.
    if (std::exchange(_bootstrapSucceeded, true)) {
        return;
    }
    engine::whenAll(lifetime(), {_languageReady.promise(), _lobbyTexturesLoaded.promise()}).then(lifetime(), [this] {
        showLobbyView();
    });
    if (onTheWeb()) {
        Language::getInstance().requestLanguageForWeb(Services::orvaneWebApi()).then(lifetime(), [this] {
            onLanguageLoaded();
        });
    } else {
        // No request is made on a device, so only the textures can still hold the lobby back.
        onLanguageLoaded();
    }
}

void ViewNavigator::startTransitionToLobby()
{
    if (_cameraAperture) {
        _cameraAperture->animateOpening();
    }
}

void ViewNavigator::onSessionLost()
{
    // The promise is dropped: the return to the lobby does not wait for the server to confirm.
    Services::serverSender().leave();
    Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    PopupManager::whenInstalled(lifetime(), [](PopupManager& popups) {
        // Without a popup from addPopupOnce there is no text to set.
        if (const auto popup = popups.addPopupOnce<RHErrorPopup>(PopupManager::ERROR)) {
            onTheWeb() ? popup->setToSessionExpiredWeb() : popup->setToSessionExpiredDevice();
        }
    });
}

}
