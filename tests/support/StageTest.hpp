#pragma once

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/LoopTest.hpp"
#include "tests/support/StageDriver.hpp"

namespace testing_support {

/// A test of nodes on a stage, without the application: add them to `stage.content()` and use `screen` on them.
class StageTest : public LoopTest {
protected:
    explicit StageTest(engine::PictureSize size = defaultStageSize())
        : stage(size.width, size.height, device.gpu, device.systemFont, device.keyboard)
    {
    }
    ~StageTest() override { owner.end(); }

    HeadlessRuntime device;
    engine::Stage stage;
    StageDriver screen{clock, device};
};

}
