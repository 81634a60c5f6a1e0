#pragma once

#include "sandbox/server/testing/TestServer.hpp"
#include "tests/support/LoopTest.hpp"
#include "tests/support/scenario/Game.hpp"

namespace testing_support {

/// The client and the sandbox in one process, on one manual clock. The same seed gives the same run. It fails on any
/// error entry in the log that it did not expect.
class Scenario : public LoopTest {
protected:
    explicit Scenario(std::uint64_t seed = 1);
    ~Scenario() override;

    /// Storage, sounds, package files and opened links.
    HeadlessRuntime runtime;
    sandbox::TestServer server;
    Game game{clock, runtime, server};
};

}
