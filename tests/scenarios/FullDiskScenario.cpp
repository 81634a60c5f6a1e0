#include "engine/desktop/SqliteStorage.hpp"
#include "tests/support/FullDisk.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tests/support/scenario/TableScenario.hpp"

namespace reelhaven {
namespace {

using engine::SqliteStorage;

constexpr const char* LOG_IN = "web-login/login";

/// The two files in which the program keeps what the device and the game hold, opened as a start of it opens them.
struct DataFiles {
    explicit DataFiles(const std::string& directory)
        : device(directory, "device.db", "storage.db")
        , game(directory, "storage.db")
    {
    }

    SqliteStorage device;
    SqliteStorage game;
};

/// The game on a device that keeps its data in files, as the program does, rather than in memory.
class FullDiskScenario : public testing_support::TableScenario {
protected:
    FullDiskScenario()
    {
        // The guest logs in again to the account that the device has registered already.
        log.allowErrors("Device already registered");
    }

    /// The game lets go of the files before they close.
    ~FullDiskScenario() override { game.stop(); }

    /// As a new run of the program does, with the game stopped.
    void openFiles()
    {
        files.reset();
        files = std::make_unique<DataFiles>(folder.path() + "/data");
        game.useStorage(files->game, files->device);
    }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<DataFiles> files;
};

TEST_F(FullDiskScenario, OnAFullDiskTheSameGuestPlaysAndWhatTheGameWroteIsKeptOnceThereIsRoom)
{
    openFiles();
    sitDown();
    spin();
    const std::string deviceId = game.device().deviceId();
    game.stop();
    files.reset();

    // The server has forgotten the guest's session, so the game logs the guest in again and stores the new session
    // while the disk is full.
    server.players().forgetSessions();
    testing_support::FullDisk full;
    ASSERT_NO_THROW(openFiles());
    EXPECT_EQ(game.device().deviceId(), deviceId);
    game.start();
    EXPECT_EQ(server.count(LOG_IN), 1);
    sitDown();
    expectToFollowTheServer();

    full.makeRoom();
    game.advance(SqliteStorage::RETRY_INTERVAL);
    game.stop();
    openFiles();
    game.start();
    EXPECT_EQ(server.count(LOG_IN), 0) << "the session stored on the full disk is gone";
    sitDown();
    expectToFollowTheServer();
}

}
}
