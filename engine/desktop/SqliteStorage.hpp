#pragma once

#include "engine/runtime/Storage.hpp"

#include <initializer_list>
#include <memory>

struct sqlite3;

namespace engine {

/// Keeps the stores in "storage.db" in a directory that only the user can enter. A damaged file is set aside and a new
/// one begun. Throws an Error if the directory or the file cannot be made, and for a read or write that fails.
class SqliteStorage final : public Storage {
public:
    explicit SqliteStorage(const std::string& directory);

    OptionalText read(std::string_view store, std::string_view key) override;
    void write(std::string_view store, std::string_view key, const OptionalText& value) override;

private:
    void open();
    void setAside();

    /// Runs one statement, and returns the first column of its first row.
    OptionalText execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::string _path;
    std::shared_ptr<sqlite3> _database;
};

}
