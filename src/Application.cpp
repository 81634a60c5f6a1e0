#include "Application.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/runtime/Keyboard.hpp"
#include "gamemodule/services/ReelhavenServerSender.hpp"
#include "gamemodule/services/ReelhavenService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

namespace {

constexpr const char* LOADER_PICTURE = "assets/loader.png";

}

Application::Application(const engine::Runtime& runtime, engine::XmlElement configuration)
    : ShellForMobile(*this, runtime, LOADER_PICTURE, std::move(configuration))
{
}

engine::NodePtr Application::init(engine::Stage&, GlobalVars&, Done onDisplayEngineCreated, const engine::XmlElement&)
{
    engine::nextFrame(lifetime(), std::move(onDisplayEngineCreated));
    return engine::make<engine::Sprite>();
}

void Application::addGameSpecificConfig(engine::Container& builder)
{
    engine::addSingleton<ReelhavenService>(builder, engine::Creation::Lazy);                     // 115
    engine::addSingleton<ReelhavenServerSender, IServerSender>(builder, engine::Creation::Lazy); // 116
    engine::addSingleton<Services>(builder);
}

void Application::loadGameInitializationAssets(Done onComplete)
{
    ignoreBackKey();
    engine::nextFrame(lifetime(), std::move(onComplete));
}

void Application::loadLobbyAssets(Done onComplete)
{
    engine::nextFrame(lifetime(), std::move(onComplete));
}

void Application::ignoreBackKey()
{
    const auto preventDefault = [](engine::KeyEvent& event) {
        if (event.key == engine::Key::Back) {
            event.defaultPrevented = true;
        }
    };
    runtime().keyboard.keyDown.connect(lifetime(), preventDefault);
    runtime().keyboard.keyUp.connect(lifetime(), preventDefault);
}

}
