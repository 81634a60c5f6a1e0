#pragma once

#include "GameClient.hpp"
#include "ShellForMobile.hpp"

namespace reelhaven {

/// The whole client: the shell, joined to the game module. It runs on the current loop and stage until it is destroyed.
class Application final : public GameClient, public ShellForMobile {
public:
    Application(const engine::Runtime& runtime, engine::XmlElement configuration);

    std::shared_ptr<engine::Node> init(engine::Stage& stage, GlobalVars& globalVars, Done onDisplayEngineCreated,
                                       const engine::XmlElement& configuration) override;
    void addGameSpecificConfig(engine::Container& builder) override;
    void loadGameInitializationAssets(Done onComplete) override;
    void loadLobbyAssets(Done onComplete) override;

private:
    void ignoreBackKey();
};

}
