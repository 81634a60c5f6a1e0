#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Lifetime.hpp"
#include "engine/runtime/Storage.hpp"

#include <initializer_list>
#include <map>
#include <memory>

struct sqlite3;

namespace engine {

/// Keeps the stores in one file, "storage.db" unless named otherwise, in a directory that only the user can enter.
/// Whenever a read or a write finds the file damaged, or finds tables in it that are not the storage's own, the file is
/// set aside as it is, beside any set aside before, and a new one begun, so damage costs what the file held and no
/// more.
///
/// A full disk costs nothing of what the file holds. Where there is no room to open the file for writing, it is opened
/// for reading only, and a write that finds no room, whether then or later, is kept in memory, where reads see it. What
/// is kept is written with the next write, every RETRY_INTERVAL while a loop runs, and at the end, as soon as there is
/// room. Throws an Error if the directory or the file cannot be made or opened at all, and for a read that fails for
/// any other reason than damage; the next read or write tries again.
class SqliteStorage final : public Storage {
public:
    static constexpr Seconds RETRY_INTERVAL{10};

    /// A file that is not there yet, or holds nothing, begins as a copy of the former file beside it, where one is
    /// named and there: the file that an older version kept the same entries in. Without room for the copy, what the
    /// former file holds is kept as writes are that find no room.
    explicit SqliteStorage(const std::string& directory, std::string_view fileName = "storage.db",
                           std::string_view formerFileName = {});
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    OptionalText read(std::string_view store, std::string_view key) override;
    void write(std::string_view store, std::string_view key, const OptionalText& value) override;

private:
    enum class Access { Writing, Reading };

    void open();
    void connect(const std::string& path, Access access);
    void writeKept();
    void carryOver(const std::string& formerPath);
    void keepWhatIsIn(const std::string& formerPath, std::string_view copyFailure);
    void setAside(std::string_view damage);

    /// Runs a use of the file, and runs it again on a new file if it finds the file damaged.
    template <typename Use>
    auto repairing(const Use& use);

    /// Runs one statement, and returns the first column of its first row.
    OptionalText execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::string _path;
    std::shared_ptr<sqlite3> _database;

    /// Whether the file is being checked at opening, when a plain error means that the file is damaged.
    bool _checking = false;

    /// Whether the file is open for reading only, for want of room, and whether it holds the storage's table yet.
    Access _access = Access::Writing;
    bool _hasTable = false;

    /// The writes that found no room, by store and key. None removes the entry.
    std::map<std::pair<std::string, std::string>, OptionalText> _kept;
    bool _keptSinceWarning = false;
    Handle _retry;
    Lifetime _retrying;
};

}
