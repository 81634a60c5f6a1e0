#pragma once

#include "engine/core/Xml.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {
class Container;
class Stage;
}

namespace reelhaven {

class GlobalVars;
struct AtlasGroupFailedMessage;

/// The game module's entry: puts the game's root on the stage and loads the first atlases.
class RHClient final : public engine::Sprite {
public:
    /// `onDone` runs when a root is ready, which is once more after each time that the GPU has refused its context.
    RHClient(engine::Stage& stage, engine::XmlElement configuration, GlobalVars& globalVars,
             std::function<void(double)> onProgress, std::function<void()> onDone);

    /// Registers the game's own singletons.
    static engine::Container& addGameSpecificConfig(engine::Container& builder);

private:
    void onDispose() override;

    void createDisplayEngine();
    void onDisplayRootCreated();
    void onSurfaceError(int errorId);
    void onAtlasGroupFailed(const AtlasGroupFailedMessage& failure);

    engine::Stage& _stage;
    engine::XmlElement _configuration;
    GlobalVars& _globalVars;
    std::function<void(double)> _onProgress;
    std::function<void()> _onDone;

    /// Lasts from one start of the display until the GPU refuses its context.
    engine::ChildLifetime _display{lifetime()};
    engine::NodePtr _root;
    engine::NodePtr _failureNotice;
};

}
