#pragma once

#include "engine/core/Error.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/core/Xml.hpp"
#include "engine/runtime/Runtime.hpp"
#include "infrastructure/model/Enums.hpp"

#include <memory>

namespace engine {
class Sprite;
}

namespace reelhaven {

class BootStrapper;
class GameClient;

/// Starts the application on the current loop and stage: loader picture, container, display, bootstrap and log-in.
/// It owns the container and the stage's nodes, so destroying it ends the application.
class ShellForMobile : public engine::Owner {
public:
    static constexpr unsigned MAX_BOOTSTRAP_ATTEMPTS = 3;

    /// Nothing happens before the loop runs. The loader picture is a path in the package.
    ShellForMobile(GameClient& gameClient, const engine::Runtime& runtime, std::string loaderPicture,
                   engine::XmlElement configuration);
    ~ShellForMobile() override;

    /// The steps of the start. The shell runs each of them itself when its time has come.
    void showShellLoader();
    void init();
    std::unique_ptr<engine::Container> createContextBuilder() const;
    void initializeLogging();
    void initializeStorage();
    void onDisplayEngineCreated();
    void startBootstrapProcess();

protected:
    const engine::Runtime& runtime() const { return _runtime; }

private:
    void fillGlobalVars();
    void announceActivationChanges();
    void initializeTracking();
    void onShellAssetsLoaded();

    void onStartBootstrapProcess() { startBootstrapProcess(); }
    void retryBootstrapProcess() { startBootstrapProcess(); }
    void onBootstrapCompleted();
    void enterLobby();
    void onBootstrapFailed(const engine::Error& error);

    GameClient& _gameClient;
    engine::Runtime _runtime;
    std::string _loaderPicture;
    engine::XmlElement _configuration;
    PlatformEnum _platform = PlatformEnum::ANDROID;
    std::unique_ptr<engine::Container> _context;

    /// What the shell shows above the game, and the part of it that holds the loader picture.
    std::shared_ptr<engine::Sprite> _layer;
    std::shared_ptr<engine::Sprite> _loader;

    BootStrapper* _bootStrapper = nullptr;

    /// The attempts since the last success or the last time the shell gave up, so that a round that a lost session or
    /// a closed game starts makes three in a row. A maintenance ends no round, and the next one is shorter.
    unsigned _bootstrapAttempts = 0;
};

}
