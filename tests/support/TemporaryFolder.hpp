#pragma once

#include <string>
#include <string_view>

namespace testing_support {

/// A new folder that is removed with all its contents.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return _path; }

    /// Makes the folders on the way as well.
    void write(const std::string& file, std::string_view bytes) const;

private:
    std::string _path;
};

}
