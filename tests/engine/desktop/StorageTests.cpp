#include "engine/desktop/SqliteStorage.hpp"
#include "tests/support/FullDisk.hpp"
#include "tests/support/LoopTest.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::FullDisk;

class StorageTest : public testing_support::LoopTest {
protected:
    testing_support::TemporaryFolder folder;
    std::string directory = folder.path() + "/data";
    std::string file = directory + "/storage.db";
};

TEST_F(StorageTest, KeepsAnyTextApartByStoreInAPrivateFile)
{
    const std::string odd("'); DROP TABLE entries; --\0\xFF", 28);
    {
        SqliteStorage storage(directory);
        storage.write("../a", odd, odd);
        storage.write("a", "empty", "x");
        storage.write("a", "empty", "");
        storage.write("a", "gone", "007");
        storage.write("b", "gone", "007");
        storage.write("a", "gone", std::nullopt);
    }
    SqliteStorage storage(directory);
    EXPECT_EQ(storage.read("../a", odd), odd);
    EXPECT_EQ(storage.read("a", "empty"), "");
    EXPECT_EQ(storage.read("a", "gone"), std::nullopt);
    EXPECT_EQ(storage.read("b", "gone"), "007");

    EXPECT_EQ(fs::status(directory).permissions(), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(directory)) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
}

/// The names of the entries of the folder whose mode or other attributes changed while the action ran.
std::vector<std::string> attributesChangedDuring(const std::string& folder, const std::function<void()>& action)
{
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_ATTRIB), 0);
    action();
    std::vector<std::string> names;
    alignas(inotify_event) std::array<char, 4096> events{};
    for (ssize_t size = 0; (size = read(watch, events.data(), events.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            names.emplace_back(event->len > 0 ? event->name : ".");
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return names;
}

TEST_F(StorageTest, TheDirectoryAndTheFileArePrivateFromTheMomentTheyAreMade)
{
    // Made with the usual mode and then closed, they would be open for a moment, and their modes would change.
    const mode_t usual = umask(022);
    EXPECT_THAT(attributesChangedDuring(folder.path(), [this] { SqliteStorage{directory}; }), testing::IsEmpty());
    fs::remove(file);
    // SQLite's own files change their link counts as they go.
    EXPECT_THAT(attributesChangedDuring(directory, [this] { SqliteStorage{directory}.write("a", "b", "c"); }),
                testing::Not(testing::Contains("storage.db")));
    umask(usual);
    for (const auto& entry : fs::directory_iterator(directory)) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
}

TEST_F(StorageTest, AKillLosesNoFinishedWrite)
{
    const auto writeAndDie = [this] {
        SqliteStorage storage(directory);
        storage.write("game", "session", "abc");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SqliteStorage(directory).read("game", "session"), "abc");
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndANewOneBegun)
{
    const std::function<void()> damages[] = {
        [this] { folder.write("data/storage.db", std::string(5000, 'x')); },
        [this] { fs::resize_file(file, fs::file_size(file) / 2); },
        // A header that gives a format of the schema that SQLite cannot read.
        [this] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(47).put('\x3A'); },
        // A header that gives a format of the file that SQLite can read but not write, so that every write fails.
        [this] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(18).put('\x24'); },
    };
    for (const auto& damage : damages) {
        SqliteStorage(directory).write("game", "key", std::string(20'000, 'v'));
        damage();
        SqliteStorage storage(directory);
        EXPECT_EQ(storage.read("game", "key"), std::nullopt);
        storage.write("game", "key", "new");
        EXPECT_EQ(storage.read("game", "key"), "new");
        EXPECT_TRUE(fs::remove(file + ".corrupt"));
        // Its log, where it had one, would keep the name from the next file set aside.
        fs::remove(file + ".corrupt-wal");
    }
    EXPECT_EQ(log.count("set aside"), 4);
}

std::string contentsOf(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Makes the index's entry for "game" and "second" claim a longer record than it holds, as a torn write to the disk
/// may leave it. The check at opening passes such a file, but every search of the index that meets the entry fails.
/// Gives the damaged file's bytes.
std::string damageTheIndexOf(const std::string& file)
{
    std::string bytes = contentsOf(file);
    // The index's record is a header of four bytes, the store and the key, and then the row's number, 2.
    const std::size_t record = bytes.find("gamesecond\x02");
    EXPECT_NE(record, std::string::npos);
    bytes.at(record - 4) = '\x7F';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return bytes;
}

TEST_F(StorageTest, DamageThatTheCheckAtOpeningMissesIsSetAsideByTheFirstReadOrWriteThatMeetsIt)
{
    const std::pair<const char*, std::function<void(SqliteStorage&)>> uses[] = {
        {"a read", [](SqliteStorage& storage) { EXPECT_EQ(storage.read("game", "second"), std::nullopt); }},
        {"a write", [](SqliteStorage& storage) { storage.write("game", "second", "changed"); }},
        {"a removal", [](SqliteStorage& storage) { storage.write("game", "second", std::nullopt); }},
    };
    int setAside = 0;
    for (const auto& [use, run] : uses) {
        fs::remove_all(directory);
        {
            SqliteStorage storage(directory);
            storage.write("game", "first", "one");
            storage.write("game", "second", "two");
        }
        const std::string damaged = damageTheIndexOf(file);
        SqliteStorage storage(directory);
        EXPECT_EQ(log.count("set aside"), setAside) << use << " opened the file";
        run(storage);
        EXPECT_EQ(log.count("set aside"), ++setAside) << use;
        EXPECT_EQ(contentsOf(file + ".corrupt"), damaged) << use;

        // The game goes on with a new file, which lasts.
        storage.write("game", "after", "kept");
        EXPECT_EQ(storage.read("game", "first"), std::nullopt) << use;
        EXPECT_EQ(SqliteStorage(directory).read("game", "after"), "kept") << use;
        EXPECT_EQ(log.count("set aside"), setAside) << use;
    }
}

/// Runs statements on the file as another program would, which knows nothing of the storage's own rules.
void runOn(const std::string& file, const char* sql)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(StorageTest, AFileWhoseTablesAreNotTheStoragesOwnIsSetAside)
{
    // Each would otherwise refuse every write, at every start, for good.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a check that nothing passes",
         [this] {
             std::string bytes = contentsOf(file);
             bytes.replace(bytes.find("key TEXT NOT NULL"), 17, "key INT CHECK(0) ");
             std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"a column more that must not be empty",
         [this] {
             runOn(file, "DROP TABLE entries; CREATE TABLE entries (store TEXT NOT NULL, key TEXT NOT NULL, "
                         "value TEXT NOT NULL, owner TEXT NOT NULL, PRIMARY KEY (store, key))");
         }},
        {"a trigger that refuses every write",
         [this] {
             runOn(file, "CREATE TRIGGER refusal BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'no'); END");
         }},
        {"a table of another making", [this] { runOn(file, "CREATE TABLE other (x)"); }},
    };
    for (const auto& [change, make] : changes) {
        fs::remove_all(directory);
        SqliteStorage(directory).write("game", "key", "before");
        make();
        runOn(file, "PRAGMA wal_checkpoint(TRUNCATE)");
        const std::string changed = contentsOf(file);

        SqliteStorage storage(directory);
        storage.write("game", "key", "after");
        EXPECT_EQ(SqliteStorage(directory).read("game", "key"), "after") << change;
        EXPECT_EQ(contentsOf(file + ".corrupt"), changed) << change;
    }
    EXPECT_EQ(log.count("set aside"), 4);
}

TEST_F(StorageTest, ASetAsideKeepsEveryFileSetAsideBefore)
{
    const std::pair<const char*, std::function<void()>> earlier[] = {
        {"a damaged file", [this] { folder.write("data/storage.db.corrupt", "the first damage"); }},
        {"a folder in the way", [this] { folder.write("data/storage.db.corrupt/x", "not ours"); }},
        {"a damaged file's log", [this] { folder.write("data/storage.db.corrupt-wal", "the first damage"); }},
    };
    for (const auto& [what, make] : earlier) {
        fs::remove_all(directory);
        make();
        folder.write("data/storage.db", std::string(5000, 'x'));
        SqliteStorage storage(directory);
        storage.write("game", "key", "kept");
        EXPECT_EQ(SqliteStorage(directory).read("game", "key"), "kept") << what;
        EXPECT_EQ(contentsOf(file + ".corrupt-2"), std::string(5000, 'x')) << what;
    }
    EXPECT_EQ(contentsOf(file + ".corrupt"), "");
    EXPECT_EQ(contentsOf(file + ".corrupt-wal"), "the first damage");
}

TEST_F(StorageTest, AWholeFileOnAFullDiskIsReadAndWhatCannotBeWrittenIsKeptUntilThereIsRoom)
{
    // A file closed as it should be has no log beside it, and SQLite cannot open it for writing without room for the
    // log's index; nor after a kill, with its log there. A file opened before the disk filled up can be written to
    // until a write needs room.
    struct Leaving {
        const char* name;
        std::function<void()> leave;
        bool openedBeforeTheDiskFilled = false;
    };
    const Leaving leavings[] = {
        {"closed", [this] { SqliteStorage(directory).write("game", "session", "before"); }},
        {"killed",
         [this] {
             EXPECT_EXIT(
                 {
                     SqliteStorage storage(directory);
                     storage.write("game", "session", "before");
                     std::raise(SIGKILL);
                 },
                 testing::KilledBySignal(SIGKILL), "");
         }},
        {"open", [this] { SqliteStorage(directory).write("game", "session", "before"); }, true},
    };
    const std::pair<const char*, std::function<void(std::unique_ptr<SqliteStorage>&)>> rooms[] = {
        {"the retry", [this](auto&) { advance(SqliteStorage::RETRY_INTERVAL); }},
        {"the next write", [](auto& storage) { storage->write("game", "later", "written"); }},
        {"the end", [](auto& storage) { storage.reset(); }},
    };
    for (const auto& [leaving, leave, openedBefore] : leavings) {
        for (const auto& [room, find] : rooms) {
            const std::string run = fmt::format("{}, room found by {}", leaving, room);
            fs::remove_all(directory);
            SqliteStorage(directory).write("game", "bet", "3");
            leave();
            std::unique_ptr<SqliteStorage> storage;
            if (openedBefore) {
                storage = std::make_unique<SqliteStorage>(directory);
            }
            FullDisk full;
            if (!openedBefore) {
                ASSERT_NO_THROW(storage = std::make_unique<SqliteStorage>(directory)) << run;
            }
            EXPECT_EQ(storage->read("game", "session"), "before") << run;
            storage->write("game", "session", "after");
            storage->write("game", "bet", std::nullopt);
            EXPECT_EQ(storage->read("game", "session"), "after") << run;
            EXPECT_EQ(storage->read("game", "bet"), std::nullopt) << run;
            // The retry finds no room either.
            advance(SqliteStorage::RETRY_INTERVAL);

            full.makeRoom();
            find(storage);
            EXPECT_EQ(SqliteStorage(directory).read("game", "session"), "after") << run;
            EXPECT_EQ(SqliteStorage(directory).read("game", "bet"), std::nullopt) << run;
        }
    }
    EXPECT_EQ(log.count("set aside"), 0);
    EXPECT_FALSE(fs::exists(file + ".corrupt"));
}

TEST_F(StorageTest, ADamagedFileMetOnAFullDiskIsSetAsideOnceAndItsSuccessorIsMadeWhenThereIsRoom)
{
    {
        SqliteStorage storage(directory);
        storage.write("game", "first", "one");
        storage.write("game", "second", "two");
    }
    const std::string damaged = damageTheIndexOf(file);
    SqliteStorage storage(directory);
    {
        const FullDisk full;
        EXPECT_EQ(storage.read("game", "second"), std::nullopt);
        storage.write("game", "second", "changed");
        EXPECT_EQ(storage.read("game", "second"), "changed");
    }
    storage.write("game", "after", "kept");
    EXPECT_EQ(SqliteStorage(directory).read("game", "after"), "kept");
    EXPECT_EQ(SqliteStorage(directory).read("game", "second"), "changed");
    EXPECT_EQ(contentsOf(file + ".corrupt"), damaged);
    EXPECT_FALSE(fs::exists(file + ".corrupt-2"));
    EXPECT_EQ(log.count("set aside"), 1);
}

TEST_F(StorageTest, ANewFileBeginsOnceAsACopyOfTheFormerFile)
{
    SqliteStorage former(directory);
    former.write("device.identity", "deviceId", "d-1");
    former.write("device.appStore", "ledger", "an order not yet credited");
    // A copy that an earlier start did not finish is not taken for the file.
    folder.write("data/device.db.new", "cut short");

    SqliteStorage(directory, "device.db", "storage.db").write("device.identity", "deviceId", "d-2");
    former.write("device.appStore", "ledger", "changed after the copy");
    const SqliteStorage storage(directory, "device.db", "storage.db");
    SqliteStorage device(directory, "device.db", "storage.db");
    EXPECT_EQ(device.read("device.identity", "deviceId"), "d-2");
    EXPECT_EQ(device.read("device.appStore", "ledger"), "an order not yet credited");
    EXPECT_FALSE(fs::exists(directory + "/device.db.new"));
    for (const auto& entry : fs::directory_iterator(directory)) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }

    // Without a former file, or with one that cannot be read, the new file begins empty.
    folder.write("data/broken.db", std::string(5000, 'x'));
    for (const char* formerName : {"missing.db", "broken.db"}) {
        EXPECT_EQ(SqliteStorage(directory, std::string(formerName) + ".copy", formerName).read("a", "b"), std::nullopt);
    }
    EXPECT_EQ(log.count("could not be carried over"), 1);
}

TEST_F(StorageTest, OnAFullDiskWhatTheFormerFileHoldsIsKeptUntilTheNewFileHasRoomForIt)
{
    SqliteStorage(directory).write("device.identity", "deviceId", "d-1");
    const auto startOnAFullDisk = [this](bool roomComes) {
        FullDisk full;
        SqliteStorage device(directory, "device.db", "storage.db");
        EXPECT_EQ(device.read("device.identity", "deviceId"), "d-1") << roomComes;
        if (roomComes) {
            full.makeRoom();
            advance(SqliteStorage::RETRY_INTERVAL);
        }
    };
    // A run that ends before there is room leaves the carrying over to the next.
    startOnAFullDisk(false);
    startOnAFullDisk(true);

    SqliteStorage(directory).write("device.identity", "deviceId", "changed after the copy");
    EXPECT_EQ(SqliteStorage(directory, "device.db", "storage.db").read("device.identity", "deviceId"), "d-1");
    EXPECT_EQ(log.count("could not be carried over"), 0);
}

TEST_F(StorageTest, ADirectoryThatCannotBeMadeIsAnError)
{
    folder.write("data", "a file");
    EXPECT_THROW(SqliteStorage{directory}, Error);
}

}
}
