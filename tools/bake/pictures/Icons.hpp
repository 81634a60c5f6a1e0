#pragma once

#include "tools/bake/support/Files.hpp"

#include <map>
#include <mutex>

namespace bake {

/// An icon set in Iconify's JSON form. The file is large, so it is read when the first icon is asked for.
class Icons {
public:
    static constexpr double SIZE = 128;

    explicit Icons(Path file);

    /// The icon's SVG in a box of `SIZE`, with ids that no other icon has.
    std::string markup(const std::string& name) const;

private:
    void load() const;

    Path _file;
    mutable std::mutex _mutex;
    mutable std::map<std::string, std::string> _bodies;
};

}
