#pragma once

#include "tests/support/scenario/Scenario.hpp"

namespace monkey {

/// Plays the game without sense, and treats the device no better. It has just enough purpose to spend most of its time
/// at the tables and to see their shows.
class Monkey {
public:
    Monkey(std::uint64_t seed, testing_support::Game& game, testing_support::HeadlessRuntime& runtime,
           engine::ManualClock& clock, sandbox::Server& server);

    /// Leaves the game running and in front, with no finger on the screen.
    void playFor(engine::Seconds time);

private:
    void tapAnywhere();
    void tapAControl();
    void hammerAControl();
    void holdAControl();
    void drag();
    void touchAndGetInterrupted();
    void type();
    void pressAKey();
    void spin();
    void watch();
    void moveOn();
    void hurryTheRace();
    void goToTheBackground();
    void loseTheGpu();
    void stall();
    void restart();

    engine::Point anyPoint();
    engine::Point anyControl();
    engine::Point anyNode();

    engine::Random _random;
    testing_support::Game& _game;
    testing_support::HeadlessRuntime& _runtime;
    engine::ManualClock& _clock;
    sandbox::Server& _server;
};

}
