#pragma once

#include "engine/core/Loop.hpp"
#include "engine/desktop/PackageFolder.hpp"
#include "engine/runtime/Package.hpp"

#include <map>
#include <set>

namespace testing_support {

/// The baked assets beside the test program. Every load answers on a later frame, and a test can spoil single files.
class HeadlessPackage final : public engine::Package {
public:
    engine::Promise<std::string> load(engine::Lifetime& owner, const std::string& path) override;

    /// Loads of this file or texture fail until it is repaired.
    void breakFile(const std::string& path) { _broken.insert(path); }
    void repairFile(const std::string& path) { _broken.erase(path); }

    /// Serves these bytes in place of the file, which need not exist. A texture so replaced is decoded as it loads.
    void setFile(const std::string& path, std::string bytes) { _replaced[path] = std::move(bytes); }

    /// The bytes that `setFile` put in place of the file, if any.
    const std::string* replacement(const std::string& path) const
    {
        const auto found = _replaced.find(path);
        return found == _replaced.end() ? nullptr : &found->second;
    }

    /// How long loads take from now on. By default they answer on the next frame.
    void setDelay(engine::Seconds delay) { _delay = delay; }

    /// How long loads of this file or texture take from now on, whatever the others take.
    void setDelay(const std::string& path, engine::Seconds delay) { _delays[path] = delay; }

    /// The paths of all files and textures that were asked for, in order.
    const std::vector<std::string>& requested() const { return _requested; }

    const engine::PackageFolder& folder() const { return _folder; }

    /// Answers a load of the path with what `read` gives or throws.
    template <typename T>
    engine::Promise<T> answer(engine::Lifetime& owner, const std::string& path, std::function<T()> read)
    {
        _requested.push_back(path);
        const engine::Deferred<T> result;
        const engine::Seconds delay = _delays.contains(path) ? _delays.at(path) : _delay;
        engine::after(owner, delay, [this, path, read = std::move(read), result] {
            T value;
            try {
                requireIntact(path);
                value = read();
            } catch (const engine::Error&) {
                result.reject(engine::currentError());
                return;
            }
            result.resolve(std::move(value));
        });
        return result.promise();
    }

private:
    void requireIntact(const std::string& path) const;

    engine::PackageFolder _folder = engine::PackageFolder::besideProgram();
    engine::Seconds _delay{};
    std::map<std::string, engine::Seconds> _delays;
    std::set<std::string> _broken;
    std::map<std::string, std::string> _replaced;
    std::vector<std::string> _requested;
};

}
