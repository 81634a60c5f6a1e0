#pragma once

#include "engine/core/Lifetime.hpp"
#include "engine/core/Loop.hpp"

// The loop of one input, for targets of readers that are driven by timers and handlers.
namespace fuzzing {

/// A loop on a manual clock, made anew for every input so that nothing carries over to the next. An exception that a
/// handler lets out ends up in the log as an error, so any entry at that level fails the run.
class ManualLoop {
public:
    ManualLoop();

    void advance(engine::Seconds time) { engine::advance(clock, time); }

    engine::ManualClock clock;
    engine::Loop loop{clock};

    /// Ends before the loop does.
    engine::Lifetime owner;
};

}
