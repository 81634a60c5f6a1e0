#pragma once

#include "tools/bake/support/Files.hpp"

#include <functional>

namespace bake {

/// Results kept on disk under a digest of all that went into them. Any number of bakes may share one folder at once.
class Cache {
public:
    /// `version` names the baker's own code, since other code may give other results.
    Cache(Path folder, std::string version);

    Bytes obtain(std::string_view recipe, const std::function<Bytes()>& make) const;

    /// Drops the entries that have gone unused the longest, until the rest fits the cache's limit.
    void prune() const;

private:
    Path _folder;
    std::string _version;
};

}
