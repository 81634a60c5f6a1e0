#pragma once

#include "engine/core/Promise.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

class CameraAperture;

/// Base of a game's screen manager. It decides when the lobby may first be shown, and reacts to a lost session.
class ViewNavigator : public engine::Sprite {
public:
    ViewNavigator();

    /// Starts the handling of messages.
    virtual void containerInit();

protected:
    virtual void onBootstrapSuccess();
    virtual void startTransitionToLobby();
    virtual void onLanguageLoaded() { _languageReady.resolve(); }
    virtual void showLobbyView() = 0;

    /// Whether the game runs inside a web page.
    static bool onTheWeb();

    /// The subclass makes and places the iris, and says when the lobby's textures can be used.
    std::shared_ptr<CameraAperture> _cameraAperture;
    engine::Deferred<> _lobbyTexturesLoaded;

private:
    void onSessionLost();

    engine::Deferred<> _languageReady;
    bool _bootstrapSucceeded = false;
};

}
