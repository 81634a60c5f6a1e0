#pragma once

#include "engine/core/Log.hpp"

#include <string>
#include <vector>

namespace testing_support {

/// Records the log at every level, and fails the test for error entries that nobody expected. A picture or an
/// animation that a view found missing counts as an error.
/// With REELHAVEN_TEST_LOG set in the environment it also prints the entries.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Error entries that contain this text are no failure, whether they have come already or come later.
    void allowErrors(std::string text);

    /// The same, and the test fails unless at least one comes.
    void expectError(std::string text);

    /// The number of entries, of any level, that contain this text.
    int count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }

    /// The texts of those entries, whole, in the order in which they came.
    std::vector<std::string> entries(std::string_view text) const;

private:
    struct Entry {
        bool isFault;
        std::string text;
    };

    std::vector<Entry> _entries;
    std::vector<std::string> _allowed;
    std::vector<std::string> _expected;
    engine::Lifetime _lifetime;
};

}
