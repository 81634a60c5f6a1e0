#pragma once

#include "engine/core/Json.hpp"

namespace engine {
class Storage;
}

namespace reelhaven {

/// The player's settings, kept across runs. When the device cannot read or write them they last for this run only.
class SettingsRecord {
public:
    explicit SettingsRecord(engine::Storage& storage)
        : _storage(storage)
    {
    }

    /// Reads the record, or writes the one of a new installation.
    void open();

    const engine::Json& get(std::string_view key) const { return _values[key]; }

    /// What a new installation holds under the key, which also stands in for a stored value that is damaged.
    static engine::Json defaultOf(std::string_view key);

    /// Writes the record at once.
    void set(std::string_view key, engine::Json value);

private:
    void flush();

    engine::Storage& _storage;
    engine::Json _values;
};

}
