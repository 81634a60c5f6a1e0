/*
 * Builds the desktop platform and drives it. Parts holds the services, created in the order in
 * which they depend on each other, and with() lends them to the application. Then run() repeats
 * one cycle: sleep until the next frame, hand out the waiting SDL events, update the loop, and
 * draw if a frame was due and the window is active. An exit request just raises a flag in the life
 * cycle, which run() checks between events and before each update.
 */
#include "engine/desktop/DesktopRuntime.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Random.hpp"
#include "engine/desktop/CurlTransport.hpp"
#include "engine/desktop/DesktopInput.hpp"
#include "engine/desktop/DesktopLogOutputs.hpp"
#include "engine/desktop/DesktopPictureCodec.hpp"
#include "engine/desktop/FilePackage.hpp"
#include "engine/desktop/MixerAudio.hpp"
#include "engine/desktop/SqliteStorage.hpp"
#include "engine/desktop/SystemClock.hpp"
#include "engine/desktop/TtfSystemFont.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/desktop/XdgUrlOpener.hpp"
#include "engine/desktop/gl/GlGpu.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Keyboard.hpp"
#include "engine/runtime/LifeCycle.hpp"

#include <fmt/core.h>

#include <random>

namespace engine {
namespace {

struct DesktopLifeCycle final : LifeCycle {
    void exit() override { exiting = true; }
    void setKeepAwake(bool keepAwake) override { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

    bool exiting = false;
    bool active = true;
};

/// The application has not set up its log yet when the storage is opened, so warnings go straight to standard error.
SqliteStorage openStorage(const std::string& directory, std::string_view fileName, std::string_view formerFileName = {})
{
    // Observes only until the return: the storage is built in the caller's place before this local
    // is destroyed, so warnings from opening it still get through.
    Lifetime opening;
    Log::addObserver(opening,
                     [](const LogEntry& entry) { fmt::print(stderr, "{} {}\n", nameOf(entry.level), entry.text); });
    return SqliteStorage(directory, fileName, formerFileName);
}

std::string deviceLanguage()
{
    // SDL returns all the locales in one block, most preferred first, so a single free is enough.
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // The locale "C" names no language, so it counts as unknown and English is taken.
    const bool known = locales && locales->language && std::string_view(locales->language) != "C";
    return known ? locales->language : "en";
}

// On Linux with German and a stage of 1280 by 720, the capabilities read OS=Linux&L=de&R=1280x720.
SystemFacts factsOf(const DesktopOptions& options, PictureSize screen)
{
    const std::string language = deviceLanguage();
    return {.applicationId = options.applicationId,
            .versionNumber = options.versionNumber,
            .operatingSystem = SDL_GetPlatform(),
            .language = language,
            .capabilities =
                fmt::format("OS={}&L={}&R={}x{}", SDL_GetPlatform(), language, screen.width, screen.height)};
}

std::uint64_t freshSeed()
{
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

}

// Members are built in the order of their declaration and destroyed in reverse, so moving one can
// break the start or the end. The loop precedes http, which connects to the current loop; the
// window precedes the stage size and the gpu; the stage comes last, since it is given the gpu, the
// font and the keyboard.
struct DesktopRuntime::Parts {
    explicit Parts(const DesktopOptions& options)
        : deviceStorage(openStorage(options.dataDirectory, "device.db", "storage.db"))
        , storage(openStorage(options.dataDirectory, "storage.db"))
        , window(options.title, options.windowSize)
        , stageSize(options.windowSize.value_or(window.size()))
        , facts(factsOf(options, stageSize))
    {
    }

    void handle(const SDL_Event& event);
    void handleWindowEvent(Uint8 kind);
    void setActive(bool active);

    SystemClock clock;
    Loop loop{clock};
    // A phone keeps what its own services hold, such as the purchases that its app store has not yet seen credited,
    // apart from the game's data. Damage to the game's file sets that file aside, and must not take these with it.
    // Older versions kept them in the game's file, so the device's file begins as a copy of it, before the game's file
    // is opened and perhaps set aside.
    SqliteStorage deviceStorage;
    SqliteStorage storage;
    Window window;
    PictureSize stageSize;
    SystemFacts facts;
    PackageFolder folder = PackageFolder::besideProgram();
    DesktopLifeCycle lifeCycle;
    Keyboard keyboard;
    Random random{freshSeed()};
    FilePackage package{folder};
    CurlTransport http;
    GlGpu gpu{window, folder};
    MixerAudio audio{folder};
    DesktopPictureCodec pictures;
    TtfSystemFont systemFont{folder};
    XdgUrlOpener urlOpener;
    DesktopLogOutputs logOutputs;
    Stage stage{stageSize.width, stageSize.height, gpu, systemFont, keyboard};
};

void DesktopRuntime::Parts::handle(const SDL_Event& event)
{
    // SDL turns SIGTERM and SIGINT into this event as well.
    if (event.type == SDL_QUIT) {
        lifeCycle.exit();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window.event);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        gpu.loseContext();
    } else {
        deliverInput(event, window, stage, lifeCycle);
    }
}

void DesktopRuntime::Parts::handleWindowEvent(Uint8 kind)
{
    gpu.invalidate();
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) {
        setActive(false);
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN) {
        setActive(true);
    }
}

void DesktopRuntime::Parts::setActive(bool active)
{
    // SDL can send several events for one change, such as shown and then restored. Only a real
    // change of state gets through to the listeners.
    if (std::exchange(lifeCycle.active, active) != active) {
        // Once the window is hidden, the release of a held button may go elsewhere, so the touch
        // is given up here.
        stage.cancelTouch();
        (active ? lifeCycle.activated : lifeCycle.deactivated).emit();
    }
}

DesktopRuntime::DesktopRuntime(const DesktopOptions& options)
    : _parts(std::make_unique<Parts>(options))
{
}

DesktopRuntime::~DesktopRuntime() = default;

Storage& DesktopRuntime::storage()
{
    // This is the device's file, while with() passes on the game's storage.
    return _parts->deviceStorage;
}

Random& DesktopRuntime::random()
{
    return _parts->random;
}

Runtime DesktopRuntime::with(NativeExtensions& extensions)
{
    Parts& own = *_parts;
    return {own.lifeCycle, own.keyboard, own.facts,    own.random,     own.storage,   own.package,    own.http,
            own.gpu,       own.audio,    own.pictures, own.systemFont, own.urlOpener, own.logOutputs, extensions};
}

void DesktopRuntime::run()
{
    Parts& own = *_parts;
    while (!own.lifeCycle.exiting) {
        std::this_thread::sleep_for(own.loop.timeToNextFrame());
        // An exit in one event leaves the rest undelivered.
        for (SDL_Event event; !own.lifeCycle.exiting && SDL_PollEvent(&event) != 0;) {
            guarded("an input event", [&] { own.handle(event); });
        }
        // An inactive window stops only the drawing. The loop still updates, so transfers that are
        // polled in its frames go on.
        if (!own.lifeCycle.exiting && own.loop.update() > 0 && own.lifeCycle.active) {
            guarded("drawing a frame", [&] { own.gpu.draw(own.stage.paint()); });
        }
    }
}

}
