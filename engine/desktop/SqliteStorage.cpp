#include "engine/desktop/SqliteStorage.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/desktop/Owned.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr Logger LOG("engine.Storage");

/// How long to wait for a second copy of the game that is writing to the same file.
constexpr int BUSY_TIMEOUT_MS = 2000;

class DamagedFile : public Error {
public:
    using Error::Error;
};

void check(int status, const std::string& path, bool plainErrorIsDamage = false)
{
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) {
        return;
    }
    // Only damage sets the file aside. A file whose table is not the storage's own is found at opening, so any other
    // failure, such as a full disk, leaves the file as it is for the next use to try again. While the file is checked
    // at opening, a plain error can only come from the file, such as a header of a format that SQLite cannot read.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || (status == SQLITE_ERROR && plainErrorIsDamage)) {
        throw DamagedFile(sqlite3_errstr(status));
    }
    throw Error(fmt::format("Cannot use {}: {}", path, sqlite3_errstr(status)));
}

constexpr const char* TABLE = "CREATE TABLE entries "
                              "(store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (store, key))";

/// The suffixes of the files that SQLite keeps beside the file, with the file itself last.
constexpr std::array<const char*, 3> FILE_AND_LOGS{"-wal", "-journal", ""};

/// Never written to, as a file made on a full disk, or not there at all. A file that has held the storage's table is
/// never empty, nor is its log while the file is.
bool holdsNothing(const std::string& path)
{
    const auto size = [](const std::string& file) {
        std::error_code missing;
        const std::uintmax_t bytes = fs::file_size(file, missing);
        return missing ? 0 : bytes;
    };
    return size(path) == 0 && size(path + "-wal") == 0;
}

constexpr mode_t PRIVATE_DIRECTORY = S_IRWXU;
constexpr mode_t PRIVATE_FILE = S_IRUSR | S_IWUSR;

/// The directories above it are made as any others, and the last is private from the start.
void makePrivateDirectory(const std::string& directory)
{
    std::error_code failure;
    fs::path path = fs::path(directory).lexically_normal();
    if (!path.has_filename()) {
        path = path.parent_path();
    }
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), failure);
    }
    if (!failure && ::mkdir(path.c_str(), PRIVATE_DIRECTORY) != 0 && errno != EEXIST) {
        failure.assign(errno, std::generic_category());
    }
    if (failure || !fs::is_directory(path)) {
        throw Error(fmt::format("Cannot make the data directory {}: {}", directory,
                                failure ? failure.message() : "it is not a directory"));
    }
    // A shared place such as /tmp is not ours to close. One that an older version made may be open to others.
    const fs::perms mode = fs::status(path).permissions();
    if ((mode & fs::perms::sticky_bit) == fs::perms::none && mode != fs::perms::owner_all) {
        fs::permissions(path, fs::perms::owner_all, failure);
    }
}

/// Nobody else may ever read the file, not even for a moment after it is made. SQLite gives its journal the file's
/// mode. One that an older version made may be open to others, and is closed to them here.
void makePrivateFile(const std::string& path)
{
    const int file = ::open(path.c_str(), O_CREAT | O_WRONLY | O_APPEND | O_CLOEXEC, PRIVATE_FILE);
    struct stat status {};
    const bool made = file >= 0 && ::fstat(file, &status) == 0 &&
                      ((status.st_mode & ALLPERMS) == PRIVATE_FILE || ::fchmod(file, PRIVATE_FILE) == 0);
    const int reason = errno;
    if (file >= 0) {
        ::close(file);
    }
    if (!made) {
        throw Error(fmt::format("Cannot make {}: {}", path, std::generic_category().message(reason)));
    }
}

}

// The quick check at opening misses some damage, such as an index that points at rows that are not there, and a
// file can be damaged while the game runs. So damage is met wherever a statement finds it, here, in the same way. A
// use after one that could not open the file tries again.
template <typename Use>
auto SqliteStorage::repairing(const Use& use)
{
    try {
        if (!_database) {
            open();
        }
        return use();
    } catch (const DamagedFile& damage) {
        setAside(damage.message());
    }
    open();
    return use();
}

SqliteStorage::SqliteStorage(const std::string& directory, std::string_view fileName, std::string_view formerFileName)
    : _path(fs::absolute(fs::path(directory) / fileName))
{
    makePrivateDirectory(directory);
    if (!formerFileName.empty()) {
        carryOver(fs::absolute(fs::path(directory) / formerFileName));
    }
    repairing([] {});
    if (!_kept.empty()) {
        writeKept();
    }
}

SqliteStorage::~SqliteStorage()
{
    if (!_kept.empty()) {
        writeKept();
    }
    if (!_kept.empty()) {
        LOG.warn(fmt::format("{} had no room for {} entries, which are not kept beyond this run", _path, _kept.size()));
    }
}

OptionalText SqliteStorage::read(std::string_view store, std::string_view key)
{
    if (const auto kept = _kept.find({std::string(store), std::string(key)}); kept != _kept.end()) {
        return kept->second;
    }
    return repairing([&]() -> OptionalText {
        return _hasTable ? execute("SELECT value FROM entries WHERE store = ? AND key = ?", {store, key})
                         : std::nullopt;
    });
}

void SqliteStorage::write(std::string_view store, std::string_view key, const OptionalText& value)
{
    _kept[{std::string(store), std::string(key)}] = value;
    writeKept();
}

void SqliteStorage::writeKept()
{
    try {
        repairing([this] {
            // A file opened for reading only may have room for writing by now.
            if (_access == Access::Reading) {
                _database.reset();
                open();
            }
            if (_access == Access::Reading) {
                throw Error(fmt::format("{} can only be read", _path));
            }
            while (!_kept.empty()) {
                const auto& [entry, value] = *_kept.begin();
                const auto& [store, key] = entry;
                if (value) {
                    execute("INSERT OR REPLACE INTO entries (store, key, value) VALUES (?, ?, ?)",
                            {store, key, *value});
                } else {
                    execute("DELETE FROM entries WHERE store = ? AND key = ?", {store, key});
                }
                _kept.erase(_kept.begin());
            }
        });
        _retry.cancel();
        if (std::exchange(_keptSinceWarning, false)) {
            LOG.info(fmt::format("{} has room again, and holds what was kept", _path));
        }
    } catch (const Error& failure) {
        if (!std::exchange(_keptSinceWarning, true)) {
            LOG.warn(fmt::format("Writes are kept until there is room for them: {}", failure.message()));
        }
        // Without a loop, as in a tool that uses the storage for a moment, the next write or the end tries again.
        if (!_retry.active() && Loop::exists()) {
            _retry = every(_retrying, RETRY_INTERVAL, [this] { writeKept(); });
        }
    }
}

void SqliteStorage::open()
{
    const Access before = _access;
    try {
        connect(_path, Access::Writing);
    } catch (const DamagedFile&) {
        throw;
    } catch (const Error& failure) {
        // A full disk refuses what SQLite needs to open a file for writing, such as its index of the log, though the
        // file itself is whole and reads need no room. Held by this connection alone, the file is read with that index
        // in memory.
        connect(_path, Access::Reading);
        if (before != Access::Reading) {
            LOG.warn(fmt::format("{} is open for reading only: {}", _path, failure.message()));
        }
    }
}

void SqliteStorage::connect(const std::string& path, Access access)
{
    makePrivateFile(path);
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    _database.reset(database, sqlite3_close);
    try {
        check(status, path);
        sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
        if (access == Access::Reading) {
            execute("PRAGMA locking_mode = EXCLUSIVE");
            // Folding the log into the file at closing would write, and the file is only read through this connection.
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        _checking = true;
        if (execute("PRAGMA quick_check") != "ok") {
            throw DamagedFile("its check failed");
        }
        // The file was just opened for writing, so a connection that may only read it was made so by the file's own
        // header, which gives a format that SQLite can read but not write: every write would fail, for good.
        if (sqlite3_db_readonly(database, "main") != 0) {
            throw DamagedFile("its header allows reading only");
        }
        // A table or trigger of another making could refuse every write, for good.
        const OptionalText schema = execute("SELECT group_concat(type || ' ' || name || ' ' || ifnull(sql, ''), '; ') "
                                            "FROM (SELECT * FROM sqlite_schema ORDER BY rowid)");
        if (schema && schema != fmt::format("table entries {}; index sqlite_autoindex_entries_1 ", TABLE)) {
            throw DamagedFile("it holds other tables than the storage's own");
        }
        _checking = false;
        _access = access;
        _hasTable = schema.has_value();
        if (access == Access::Reading) {
            return;
        }

        // With a write-ahead log a finished write outlives the process without making the frame wait for the disk.
        execute("PRAGMA journal_mode = WAL");
        execute("PRAGMA synchronous = NORMAL");
        if (!schema) {
            execute(TABLE);
            _hasTable = true;
        }
    } catch (const DamagedFile&) {
        _checking = false;
        throw;
    } catch (const Error&) {
        // The next use opens the file afresh rather than go on with one that is half ready.
        _checking = false;
        _database.reset();
        throw;
    }
}

void SqliteStorage::carryOver(const std::string& formerPath)
{
    if (!holdsNothing(_path) || !fs::exists(formerPath)) {
        return;
    }
    // The copy is made whole under another name first, so that a copy cut short is never taken for the file.
    const std::string copy = _path + ".new";
    try {
        std::error_code ignored;
        fs::remove(copy, ignored);
        makePrivateFile(copy);
        sqlite3* database = nullptr;
        const int status = sqlite3_open_v2(formerPath.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        _database.reset(database, sqlite3_close);
        check(status, formerPath);
        execute("VACUUM INTO ?", {copy});
        _database.reset();
        fs::rename(copy, _path);
    } catch (const std::exception& failure) {
        _database.reset();
        std::error_code ignored;
        fs::remove(copy, ignored);
        keepWhatIsIn(formerPath, failure.what());
    }
}

void SqliteStorage::keepWhatIsIn(const std::string& formerPath, std::string_view copyFailure)
{
    // A full disk has no room for the copy, though the former file can still be read as any other. What it holds is
    // then kept until the new file has room for it, and the new file holds nothing until then, so that a run that ends
    // before there is room leaves the next one to carry it over.
    try {
        connect(formerPath, Access::Reading);
        decltype(_kept) held;
        {
            sqlite3_stmt* prepared = nullptr;
            check(sqlite3_prepare_v2(_database.get(), "SELECT store, key, value FROM entries", -1, &prepared, nullptr),
                  formerPath);
            // The connection closes only once its statement is gone.
            const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
            const auto column = [&](int index) {
                return std::string(reinterpret_cast<const char*>(sqlite3_column_text(prepared, index)),
                                   sqlite3_column_bytes(prepared, index));
            };
            int status = SQLITE_ROW;
            while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
                held[{column(0), column(1)}] = column(2);
            }
            check(status, formerPath);
        }
        _database.reset();
        // What the new file allows is yet to be found.
        _access = Access::Writing;
        _kept = std::move(held);
        LOG.warn(fmt::format("What {} holds is kept until {} has room for it: {}", formerPath, _path, copyFailure));
    } catch (const std::exception& failure) {
        // A former file that cannot be read costs what it held, as damage would.
        _database.reset();
        LOG.warn(fmt::format("What {} held could not be carried over to {}: {}", formerPath, _path, failure.what()));
    }
}

void SqliteStorage::setAside(std::string_view damage)
{
    // Closing would fold the log of the last writes into the damaged file, which would then no longer be as it was.
    if (_database) {
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    _database.reset();
    // An earlier damaged file keeps its name: each gets the first name that none of its files has taken.
    std::string aside = _path + ".corrupt";
    for (int number = 2;
         std::ranges::any_of(FILE_AND_LOGS,
                             [&](const char* suffix) {
                                 std::error_code ignored;
                                 return fs::symlink_status(aside + suffix, ignored).type() != fs::file_type::not_found;
                             });
         ++number) {
        aside = fmt::format("{}.corrupt-{}", _path, number);
    }
    // The logs go with the file, under the names beside which SQLite looks for them, so that they still open together,
    // and the file goes last. If any cannot go, those that went come back, so that no log of the damaged file is ever
    // left beside a new one. The shared index is only a cache of the log.
    std::vector<const char*> moved;
    for (const char* suffix : FILE_AND_LOGS) {
        std::error_code failure;
        fs::rename(_path + suffix, aside + suffix, failure);
        if (!failure) {
            moved.push_back(suffix);
        } else if (failure != std::errc::no_such_file_or_directory) {
            for (const char* back : moved) {
                std::error_code ignored;
                fs::rename(aside + back, _path + back, ignored);
            }
            throw Error(fmt::format("The storage is damaged ({}), and {} cannot be set aside: {}", damage,
                                    _path + suffix, failure.message()));
        }
    }
    std::error_code ignored;
    fs::remove(_path + "-shm", ignored);
    LOG.warn(fmt::format("The storage is damaged ({}) and was set aside as {}", damage, aside));
}

OptionalText SqliteStorage::execute(const char* sql, std::initializer_list<std::string_view> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(_database.get(), sql, -1, &prepared, nullptr), _path, _checking);
    const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);

    int index = 0;
    for (const std::string_view text : parameters) {
        // A null pointer would bind NULL in place of the empty text.
        const char* bytes = text.empty() ? "" : text.data();
        check(sqlite3_bind_text64(prepared, ++index, bytes, text.size(), nullptr, SQLITE_UTF8), _path);
    }
    const int status = sqlite3_step(prepared);
    check(status, _path, _checking);
    const unsigned char* text = status == SQLITE_ROW ? sqlite3_column_text(prepared, 0) : nullptr;
    if (!text) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(prepared, 0));
}

}
