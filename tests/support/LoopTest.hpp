#pragma once

#include "engine/core/Loop.hpp"
#include "tests/support/LogWatch.hpp"

#include <gmock/gmock.h>

namespace testing_support {

/// A test with a loop on a manual clock. It fails on any error entry in the log that it did not expect.
class LoopTest : public testing::Test {
protected:
    void advance(engine::Seconds time) { engine::advance(clock, time); }
    void advanceFrames(int count) { advance(engine::Loop::FRAME * count); }

    LogWatch log;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    engine::Lifetime owner;
};

}
