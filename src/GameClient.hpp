#pragma once

#include <functional>
#include <memory>

namespace engine {
class Container;
class Node;
class Stage;
struct XmlElement;
}

namespace reelhaven {

class GlobalVars;

/// What the shell asks of the game module.
class GameClient {
public:
    using Done = std::function<void()>;

    virtual ~GameClient() = default;

    /// Puts the game's DisplayRoot on the stage's content layer and calls back, after this call, once it is there.
    /// It does both again whenever the display has had to start over.
    /// The shell holds the returned node as its child.
    virtual std::shared_ptr<engine::Node> init(engine::Stage& stage, GlobalVars& globalVars,
                                               Done onDisplayEngineCreated,
                                               const engine::XmlElement& configuration) = 0;

    virtual void addGameSpecificConfig(engine::Container& builder) = 0;
    virtual void loadGameInitializationAssets(Done onComplete) = 0;
    virtual void loadLobbyAssets(Done onComplete) = 0;
};

/// The first node of the stage's content layer, as the shell sees it.
class DisplayRoot {
public:
    virtual ~DisplayRoot() = default;

    /// Runs when the root joins the container.
    virtual void containerInit() = 0;
};

}
