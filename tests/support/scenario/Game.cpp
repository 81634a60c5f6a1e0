#include "tests/support/scenario/Game.hpp"

#include "Application.hpp"
#include "gamemodule/messages/PlayNowButtonPressed.hpp"
#include "games/trellion/popups/LoginGuest.hpp"
#include "games/trellion/promotions/PromotionMessage.hpp"
#include "infrastructure/buddy/JoinBuddyButtonPressed.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/table/TableService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace testing_support {

using namespace engine;

namespace {

constexpr Seconds START_UP_TIME = 5s;

/// Only the machine at the front of the carousel is this solid, and a drag of this length brings the next one there.
constexpr double FRONT_ALPHA = 0.9;
constexpr double QUARTER_TURN_DRAG = -480;

std::string_view iconOf(Machine machine)
{
    constexpr std::array ICONS{"icon_bonus", "icon_carnival", "icon_cavern", "icon_gummy"};
    return ICONS.at(static_cast<std::size_t>(machine));
}

XmlElement& childNamed(XmlElement& parent, const std::string& name)
{
    const auto found = std::ranges::find(parent.children, name, &XmlElement::name);
    return found != parent.children.end() ? *found : parent.children.emplace_back(XmlElement{.name = name});
}

/// The application's objects come into being a few frames after its launch, and well before the lobby.
void skipGuestPrompt(engine::Lifetime& owner)
{
    if (engine::Container::exists()) {
        reelhaven::LoginGuest::markShowed();
    } else {
        engine::nextFrame(owner, [&owner] { skipGuestPrompt(owner); });
    }
}

/// A sit-down that the player asked for holds while it goes as asked: it ends once the table plays, with the first
/// status taken and what that sets going sent, or when the player is taken back to the lobby. A return to the lobby
/// that the player asked for, by leaving the table or by the button of a popup, is followed the same way: the lobby
/// loads what it shows only once its pictures are in, seconds after the touch, and the return ends once the lobby
/// has the player's level, which its checks wait for, and has sent what that sets going. What goes wrong ends either
/// at once, so that what the game does about it is its own: an error, a pushed update that a receiver cannot read,
/// updates lost on the push stream, or a request asked again. A warning is no sign of trouble, since some devices give
/// one whenever the game reads its storage.
void followSitDowns(engine::Lifetime& owner, sandbox::MemoryTransport& network)
{
    if (!engine::Container::exists()) {
        engine::nextFrame(owner, [&owner, &network] { followSitDowns(owner, network); });
        return;
    }
    // Whether what is followed is a return to the lobby, since the lobby's checks may also end a sit-down that starts
    // from it.
    const auto returning = std::make_shared<bool>(false);
    const auto begin = [&network, returning] {
        if (network.playerActing()) {
            *returning = false;
            network.beginSitDown();
        }
    };
    const auto trouble = [&network] { network.troubleSitDown(); };
    engine::MessageBus& bus = engine::Container::current().bus();
    bus.on<reelhaven::PlayNowButtonPressed>(owner, begin);
    bus.on<reelhaven::JoinBuddyButtonPressed>(owner, begin);
    bus.on<reelhaven::GameStatusMessage>(owner, reelhaven::GameStatusMessage::INITIAL_GAME_STATUS, [&owner, &network] {
        if (network.sittingDown()) {
            engine::nextFrame(owner, [&network] { network.endSitDown(); });
        }
    });
    bus.on<reelhaven::GoBackToLobbyMessage>(owner, [&network, returning] {
        network.endSitDown();
        if (network.playerActing()) {
            *returning = true;
            network.beginSitDown();
        }
    });
    bus.on<reelhaven::PromotionMessage>(owner, reelhaven::PromotionMessage::CHECK_PROMOTION,
                                        [&owner, &network, returning] {
                                            if (*returning && network.sittingDown()) {
                                                engine::nextFrame(owner, [&network] { network.endSitDown(); });
                                            }
                                        });
    bus.on<reelhaven::UnreadableUpdateMessage>(owner, trouble);
    bus.on<reelhaven::PushUpdatesLostMessage>(owner, trouble);
    engine::Log::addObserver(owner, [&network](const engine::LogEntry& entry) {
        if (entry.level >= engine::LogLevel::Error) {
            network.troubleSitDown();
        }
    });
}

}

Game::Game(ManualClock& clock, HeadlessRuntime& runtime, sandbox::Server& server)
    : StageDriver(clock, runtime)
    , _runtime(runtime)
    , _network(server)
    , _configuration(XmlElement::parse(runtime.package.folder().read("config/game-config.xml")))
    , _gameStorage(&runtime.storage)
    , _deviceStorage(&runtime.storage)
{
    _runtime.facts.versionNumber = _configuration.textAt("variables/version");
    setPlatform("ANDROID");
}

Game::~Game()
{
    stop();
}

void Game::setPlatform(const std::string& platform)
{
    if (_application) {
        throw Error("The running game holds on to its device: stop it first");
    }
    configure("variables/platform", platform);
    _device = std::make_unique<sandbox::Device>(platform, *_deviceStorage, _runtime.random);
}

void Game::useStorage(engine::Storage& game, engine::Storage& device)
{
    _gameStorage = &game;
    _deviceStorage = &device;
    setPlatform(_configuration.textAt("variables/platform"));
}

void Game::configure(std::string_view path, const std::string& text)
{
    XmlElement* element = &_configuration;
    for (const std::string& name : split(path, "/")) {
        element = &childNamed(*element, name);
    }
    element->text = text;
}

void Game::launch()
{
    stop();
    _runtime.lifeCycle.exited = false;
    _stage = std::make_unique<Stage>(_stageSize.width, _stageSize.height, _runtime.gpu, _runtime.systemFont,
                                     _runtime.keyboard);
    _application =
        std::make_unique<reelhaven::Application>(_runtime.with(_network, *_device, *_gameStorage), _configuration);
    if (!_promptsGuest) {
        skipGuestPrompt(_whileRunning);
    }
    followSitDowns(_whileRunning, _network);
}

void Game::start()
{
    launch();
    advance(START_UP_TIME);
}

void Game::stop()
{
    _whileRunning.cancelAll();
    _network.endSitDown();
    _application.reset();
    _stage.reset();
}

void Game::restart()
{
    stop();
    advance(1s);
    start();
}

void Game::choose(Machine machine)
{
    if (!_application) {
        start();
    }
    const std::string icon(iconOf(machine));
    advanceUntil([this] { return canTap("carousel") && !shows("iris"); });
    for (int turns = 0; turns < 3 && node(icon).alpha() < FRONT_ALPHA; ++turns) {
        drag("carousel", {QUARTER_TURN_DRAG, 0}, 2s);
        advance(1.2s);
    }
    tap(icon);
}

void Game::enter(Machine machine)
{
    choose(machine);
    advanceUntil([this] { return shows("gameView") && !shows("iris"); });
}

void Game::settle()
{
    // What the game asks meanwhile may put the calm minute off, but not for long.
    for (int step = 0; step < 5; ++step) {
        const engine::Seconds calm = _network.calmFrom(reelhaven::CommunicationService::MOST_REQUESTS_BEFORE_A_ROUND);
        if (calm <= engine::now()) {
            return;
        }
        advance(calm - engine::now());
    }
    ADD_FAILURE() << "The game never had a calm minute";
}

void Game::leaveTable()
{
    service<reelhaven::TableService>().playerLeftTable();
    container().bus().dispatch(reelhaven::GoBackToLobbyMessage{});
    advanceUntil([this] { return !shows("gameView") && !shows("iris"); });
}

void Game::deactivate()
{
    Stage::current().cancelTouch();
    _runtime.lifeCycle.deactivated.emit();
}

void Game::activate()
{
    _runtime.lifeCycle.activated.emit();
}

}
