#pragma once

#include "engine/container/Container.hpp"
#include "engine/core/Xml.hpp"
#include "sandbox/device/Device.hpp"
#include "sandbox/server/tables/Machine.hpp"
#include "sandbox/server/testing/MemoryTransport.hpp"
#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/StageDriver.hpp"

namespace reelhaven {
class Application;
}

namespace testing_support {

using Machine = sandbox::Family;

/// The whole client on a stand-in phone, and the player who holds it. The phone and its storage outlast the
/// application, so that a test can prepare them, and can stop the game and start it again.
class Game : public StageDriver {
public:
    Game(engine::ManualClock& clock, HeadlessRuntime& runtime, sandbox::Server& server);
    ~Game();

    /// These three take effect at the next start. The platform is "ANDROID" unless set; setting it makes a new
    /// `device`.
    void setPlatform(const std::string& platform);
    void setStageSize(engine::PictureSize size) { _stageSize = size; }

    /// What the game and the device keep from now on, in place of the runtime's memory, as the desktop keeps them in
    /// two files. Makes a new `device`, on the same platform.
    void useStorage(engine::Storage& game, engine::Storage& device);

    /// Sets the text of an element of the packaged configuration, such as "variables/logLevel".
    void configure(std::string_view path, const std::string& text);

    /// The guest prompt would stand in the way of most scenarios, so it is left out unless this is called before a
    /// start.
    void allowGuestPrompt() { _promptsGuest = true; }

    /// Launches the application and runs no frame.
    void launch();

    /// Launches it and runs frames until the lobby has had time to open against a server that behaves.
    void start();
    void stop();
    void restart();

    /// Starts the game unless it is running, turns the lobby's carousel to the machine and taps it. `enter` then waits
    /// until the table is on show.
    void choose(Machine machine);
    void enter(Machine machine);

    /// Leaves the table as the options menu's way to the lobby does, and waits until the lobby is in view.
    void leaveTable();

    /// Waits until the last minute has held few enough requests for the game to fetch afresh what lost updates left
    /// stale, as it otherwise waits for such a minute: after the start, a sit-down or a return to the lobby.
    void settle();

    /// Sends the application to the background, and brings it back.
    void deactivate();
    void activate();

    /// Whether the application has asked to be ended.
    bool exited() const { return _runtime.lifeCycle.exited; }

    /// The native extensions and SDKs.
    sandbox::Device& device() { return *_device; }
    sandbox::MemoryTransport& network() { return _network; }

    /// The running application's singletons, for what neither the screen nor the server can tell.
    template <typename T>
    T& service()
    {
        return container().get<T>();
    }
    static engine::Container& container() { return engine::Container::current(); }

protected:
    void byThePlayer(const std::function<void()>& input) override { _network.byThePlayer(input); }

private:
    HeadlessRuntime& _runtime;
    sandbox::MemoryTransport _network;
    engine::XmlElement _configuration;
    engine::PictureSize _stageSize = defaultStageSize();
    bool _promptsGuest = false;
    engine::Lifetime _whileRunning;
    engine::Storage* _gameStorage;
    engine::Storage* _deviceStorage;
    std::unique_ptr<sandbox::Device> _device;
    std::unique_ptr<engine::Stage> _stage;
    std::unique_ptr<reelhaven::Application> _application;
};

}
