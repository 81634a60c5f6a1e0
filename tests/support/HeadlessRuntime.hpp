#pragma once

#include "engine/core/Random.hpp"
#include "engine/desktop/DesktopPictureCodec.hpp"
#include "engine/desktop/TtfSystemFont.hpp"
#include "engine/runtime/Keyboard.hpp"
#include "engine/runtime/LifeCycle.hpp"
#include "engine/runtime/LogOutputs.hpp"
#include "engine/runtime/MemoryStorage.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/System.hpp"
#include "tests/support/HeadlessAudio.hpp"
#include "tests/support/HeadlessGpu.hpp"
#include "tests/support/HeadlessPackage.hpp"

namespace testing_support {

/// Emit `deactivated` and `activated` to send the application to the background and back.
struct HeadlessLifeCycle final : engine::LifeCycle {
    void exit() override { exited = true; }
    void setKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }

    bool exited = false;
    bool keptAwake = false;
};

struct HeadlessUrlOpener final : engine::UrlOpener {
    void launch(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

struct HeadlessLogOutputs final : engine::LogOutputs {
    void enableConsole(engine::Lifetime&) override { consoleEnabled = true; }
    void enableViewer(engine::Lifetime&, const std::string& host) override { viewerHosts.push_back(host); }

    bool consoleEnabled = false;
    std::vector<std::string> viewerHosts;
};

/// A device for tests, on the current loop: no threads, no display, and the same behaviour on every run.
struct HeadlessRuntime {
    explicit HeadlessRuntime(std::uint64_t seed = 1);

    /// These parts, with the network and the extensions of the test's choice, and its storage where it gives one.
    engine::Runtime with(engine::HttpTransport& http, engine::NativeExtensions& extensions);
    engine::Runtime with(engine::HttpTransport& http, engine::NativeExtensions& extensions, engine::Storage& storage);

    /// A key goes down and up. Back leaves the application unless that is prevented.
    void press(engine::Key key);

    HeadlessLifeCycle lifeCycle;
    engine::Keyboard keyboard;
    engine::SystemFacts facts;
    engine::Random random;
    engine::MemoryStorage storage;
    HeadlessPackage package;
    HeadlessGpu gpu{package};
    HeadlessAudio audio{package.folder()};
    engine::DesktopPictureCodec pictures;
    engine::TtfSystemFont systemFont{package.folder()};
    HeadlessUrlOpener urlOpener;
    HeadlessLogOutputs logOutputs;
};

}
