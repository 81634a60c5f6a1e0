/*
 * Joins the mobile shell to the game module by passing the shell's requests on to RHClient and
 * RHGameRoot, and blocks the default action of the back key before the first game assets load.
 */
#include "Application.hpp"

#include "engine/runtime/Keyboard.hpp"
#include "gamemodule/RHClient.hpp"
#include "gamemodule/RHGameRoot.hpp"

namespace reelhaven {

namespace {

constexpr const char* LOADER_PICTURE = "assets/loader.png";

}

// The shell receives this object while it is still being built. That works because its constructor
// only stores the reference and first calls through it from a timer.
Application::Application(const engine::Runtime& runtime, engine::XmlElement configuration)
    : ShellForMobile(*this, runtime, LOADER_PICTURE, std::move(configuration))
{
}

engine::NodePtr Application::init(engine::Stage& stage, GlobalVars& globalVars, Done onDisplayEngineCreated,
                                  const engine::XmlElement& configuration)
{
    return engine::make<RHClient>(stage, configuration, globalVars, nullptr, std::move(onDisplayEngineCreated));
}

void Application::addGameSpecificConfig(engine::Container& builder)
{
    RHClient::addGameSpecificConfig(builder);
}

void Application::loadGameInitializationAssets(Done onComplete)
{
    ignoreBackKey();
    RHGameRoot::loadGameInicializationAssets(std::move(onComplete));
}

void Application::loadLobbyAssets(Done onComplete)
{
    RHGameRoot::loadLobbyAssets(std::move(onComplete));
}

void Application::ignoreBackKey()
{
    // Both key events are covered, and other keys keep their default action.
    const auto preventDefault = [](engine::KeyEvent& event) {
        if (event.key == engine::Key::Back) {
            event.defaultPrevented = true;
        }
    };
    runtime().keyboard.keyDown.connect(lifetime(), preventDefault);
    runtime().keyboard.keyUp.connect(lifetime(), preventDefault);
}

}
