/*
 * Runs a whole desktop runtime on SDL's offscreen video and dummy audio drivers, with a temporary
 * folder for its data. The first test queues SDL events up front, lets the loop deliver them and
 * compares the list of signals that comes out. The other two find out which file a value is kept
 * in, by damaging or filling storage.db and then reading through a new runtime. The device hints
 * have to be set before a runtime is built, and whatever holds storage.db has to be closed before
 * the next step uses the file.
 */
#include "engine/core/Loop.hpp"
#include "engine/desktop/DesktopRuntime.hpp"
#include "engine/desktop/SqliteStorage.hpp"
#include "engine/display/Stage.hpp"
#include "engine/runtime/Keyboard.hpp"
#include "engine/runtime/LifeCycle.hpp"
#include "engine/runtime/NativeExtensions.hpp"
#include "engine/runtime/Storage.hpp"
#include "tests/support/LogWatch.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

struct NoExtensions final : NativeExtensions {
    Extension* find(std::string_view) override { return nullptr; }
};

// Override priority makes the hints win over the drivers named in the environment, so that neither
// a display nor a sound card is needed.
void useOffscreenDevices()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

TEST(DesktopRuntimeTest, TurnsTheWindowsEventsIntoTheDevicesUntilBackIsNotPrevented)
{
    useOffscreenDevices();
    const testing_support::LogWatch log;
    const testing_support::TemporaryFolder data;
    NoExtensions extensions;
    DesktopRuntime desktop({.dataDirectory = data.path(), .windowSize = PictureSize{200, 100}});
    const Runtime runtime = desktop.with(extensions);

    std::vector<std::string> seen;
    Lifetime owner;
    runtime.lifeCycle.activated.connect(owner, [&] { seen.emplace_back("activated"); });
    runtime.lifeCycle.deactivated.connect(owner, [&] { seen.emplace_back("deactivated"); });
    runtime.keyboard.keyDown.connect(owner, [&](KeyEvent& event) {
        // The first Escape finds "activated" last in the list and prevents the default. The second
        // finds "back" and lets the default happen, which ends the run, so the third Escape queued
        // below must not be heard.
        event.defaultPrevented = seen.back() != "back";
        seen.emplace_back("back");
    });
    Stage::current().root().on(TOUCH, owner, [&](const Touch& touch) {
        // The phase is the index, so the names have to stand in the order of its enum values.
        constexpr std::array PHASES{"began", "moved", "ended", "cancelled"};
        seen.push_back(fmt::format("{} {}", PHASES.at(static_cast<int>(touch.phase)), touch.position.x));
    });

    const SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    // The coordinates differ so that the list shows what got through. The motion at 1, with no
    // button held, and the right button at 2 leave no trace; the left button at 3 begins a touch.
    // Minimizing cancels it at 4 and deactivates once, although a hidden event follows.
    for (SDL_Event event :
         std::initializer_list<SDL_Event>{{.motion = {.type = SDL_MOUSEMOTION, .x = 1}},
                                          {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 2}},
                                          {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 3}},
                                          {.motion = {.type = SDL_MOUSEMOTION, .x = 4}},
                                          {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
                                          {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_HIDDEN}},
                                          {.type = SDL_RENDER_DEVICE_RESET},
                                          {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}},
                                          escape,
                                          escape,
                                          escape}) {
        SDL_PushEvent(&event);
    }
    // A way out if the second Escape does not end run(): the test then fails on its list and does
    // not hang.
    after(owner, 30s, [&] { runtime.lifeCycle.exit(); });
    desktop.run();

    EXPECT_THAT(seen,
                testing::ElementsAre("began 3", "moved 4", "cancelled 4", "deactivated", "activated", "back", "back"));
}

TEST(DesktopRuntimeTest, WhatTheDeviceKeepsOutlivesDamageToTheGamesFile)
{
    const testing_support::LogWatch log;
    const testing_support::TemporaryFolder data;
    NoExtensions extensions;
    const DesktopOptions options{.dataDirectory = data.path(), .windowSize = PictureSize{200, 100}};
    {
        useOffscreenDevices();
        // The inner scope closes this runtime, and its databases with it, before the file is
        // overwritten.
        DesktopRuntime desktop(options);
        // This store and the one that with() gives to the game are kept apart: only the game's
        // value may be lost with storage.db.
        desktop.storage().write("device.appStore", "ledger", "a purchase not yet credited");
        desktop.with(extensions).storage.write("game", "session", "abc");
    }
    data.write("storage.db", std::string(5000, 'x'));

    // Closing the first runtime cleared the hints.
    useOffscreenDevices();
    DesktopRuntime desktop(options);
    EXPECT_EQ(desktop.storage().read("device.appStore", "ledger"), "a purchase not yet credited");
    EXPECT_EQ(desktop.with(extensions).storage.read("game", "session"), std::nullopt);
}

TEST(DesktopRuntimeTest, WhatTheDeviceKeptInTheGamesFileBeforeIsCarriedOverToItsOwn)
{
    const testing_support::LogWatch log;
    const testing_support::TemporaryFolder data;
    {
        // As an older version kept them, all in the game's file.
        SqliteStorage older(data.path());
        older.write("device.identity", "deviceId", "the player's device");
        older.write("device.preferences", "O-Session", "abc");
        older.write("device.appStore", "ledger", "a purchase not yet credited");
    }
    useOffscreenDevices();
    // The folder held nothing but storage.db before this, so the values read below can only come
    // from there.
    DesktopRuntime desktop({.dataDirectory = data.path(), .windowSize = PictureSize{200, 100}});
    EXPECT_EQ(desktop.storage().read("device.identity", "deviceId"), "the player's device");
    EXPECT_EQ(desktop.storage().read("device.preferences", "O-Session"), "abc");
    EXPECT_EQ(desktop.storage().read("device.appStore", "ledger"), "a purchase not yet credited");
}

}
}
