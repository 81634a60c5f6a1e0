/*
 * Gathers the headless parts into the runtime that a game is started with, and plays the part of
 * the device's keys.
 */
#include "tests/support/HeadlessRuntime.hpp"

namespace testing_support {

HeadlessRuntime::HeadlessRuntime(std::uint64_t seed)
    : facts{.applicationId = "com.orvane.reelhaven",
            .versionNumber = "1.0.0",
            .operatingSystem = "Linux",
            .language = "en",
            .capabilities = "OS=Linux&L=en"}
    , random(seed)
{
}

engine::Runtime HeadlessRuntime::with(engine::HttpTransport& http, engine::NativeExtensions& extensions)
{
    // Falls back on this object's own memory storage.
    return with(http, extensions, storage);
}

engine::Runtime HeadlessRuntime::with(engine::HttpTransport& http, engine::NativeExtensions& extensions,
                                      engine::Storage& storage)
{
    // The list goes by position, so its order has to follow that of `engine::Runtime`.
    return {lifeCycle, keyboard, facts,    random,     storage,   package,    http,
            gpu,       audio,    pictures, systemFont, urlOpener, logOutputs, extensions};
}

void HeadlessRuntime::press(engine::Key key)
{
    engine::KeyEvent down{key};
    keyboard.keyDown.emit(down);
    // Asked only after the listeners have had the event, since one of them may prevent the
    // default. The key still comes up after an exit.
    if (key == engine::Key::Back && !down.defaultPrevented) {
        lifeCycle.exit();
    }
    engine::KeyEvent up{key};
    keyboard.keyUp.emit(up);
}

}
