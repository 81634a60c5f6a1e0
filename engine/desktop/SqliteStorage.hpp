#pragma once

#include "engine/runtime/Storage.hpp"

#include <initializer_list>
#include <memory>

struct sqlite3;

namespace engine {

/// Keeps the stores in one file, "storage.db" unless named otherwise, in a directory that only the user can enter.
/// Whenever a read or a write finds the file damaged, or finds tables in it that are not the storage's own, the file is
/// set aside as it is, beside any set aside before, and a new one begun, so damage costs what the file held and no
/// more. Throws an Error if the directory or the file cannot be made, and for a read or write that fails for any other
/// reason, such as a full disk; the next read or write tries again.
class SqliteStorage final : public Storage {
public:
    /// A file that is not there yet begins as a copy of the former file beside it, where one is named and there: the
    /// file that an older version kept the same entries in.
    explicit SqliteStorage(const std::string& directory, std::string_view fileName = "storage.db",
                           std::string_view formerFileName = {});

    OptionalText read(std::string_view store, std::string_view key) override;
    void write(std::string_view store, std::string_view key, const OptionalText& value) override;

private:
    void open();
    void carryOver(const std::string& formerPath);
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
};

}
