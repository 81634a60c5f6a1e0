/*
 * Starts and restarts the game on one device and compares the server's request counts, then takes
 * a screenshot of the loader during a launch.
 */
#include "tests/support/scenario/Scenario.hpp"

namespace {

using LaunchScenario = testing_support::Scenario;
using LaunchScreens = testing_support::Scenario;

TEST_F(LaunchScenario, TheDeviceKeepsItsGuestOverARestart)
{
    game.start();
    game.restart();
    EXPECT_EQ(server.count("api/1.1/configuration"), 2);
    EXPECT_EQ(server.count("guest/create"), 1);
}

TEST_F(LaunchScreens, Loader)
{
    game.launch();
    game.waitUntilShown("loaderPicture");
    game.screenshot("loader");
}

}
