/*
 * Hands each read to one worker and answers with a promise, so the caller goes on while the disk
 * works.
 */
#pragma once

#include "engine/desktop/PackageFolder.hpp"
#include "engine/desktop/Worker.hpp"
#include "engine/runtime/Package.hpp"

namespace engine {

/// Reads the installed files on a thread of its own.
class FilePackage final : public Package {
public:
    explicit FilePackage(PackageFolder folder)
        : _folder(std::move(folder))
    {
    }

    Promise<std::string> load(Lifetime& owner, const std::string& path) override
    {
        // The job takes copies, as it may run after this call has returned.
        return _worker.run<std::string>(owner, [folder = _folder, path] { return folder.read(path); });
    }

private:
    PackageFolder _folder;
    Worker _worker;
};

}
