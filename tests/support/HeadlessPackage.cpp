/*
 * Reads files for the game, preferring bytes that a test has put in their place.
 */
#include "tests/support/HeadlessPackage.hpp"

namespace testing_support {

engine::Promise<std::string> HeadlessPackage::load(engine::Lifetime& owner, const std::string& path)
{
    return answer<std::string>(owner, path, [this, path] {
        const std::string* bytes = replacement(path);
        return bytes ? *bytes : _folder.read(path);
    });
}

// `answer` calls this before it reads, so a broken path fails even when its bytes are replaced.
void HeadlessPackage::requireIntact(const std::string& path) const
{
    if (_broken.contains(path)) {
        throw engine::Error("Cannot read " + path);
    }
}

}
