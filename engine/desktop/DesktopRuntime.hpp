#pragma once

#include "engine/desktop/PictureSize.hpp"
#include "engine/runtime/Runtime.hpp"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct DesktopOptions {
    std::string title;
    std::string applicationId;
    std::string versionNumber;

    /// Where the storage goes. It is made if need be.
    std::string dataDirectory;

    /// The size of the window and of the stage. Without one the application fills the screen.
    std::optional<PictureSize> windowSize;
};

/// The platform on a Linux desktop, with the current loop and stage. It has to outlive the application:
///
///     DesktopRuntime desktop(options);
///     Application application(desktop.with(extensions));
///     desktop.run();
class DesktopRuntime {
public:
    /// Throws an Error, of one line, where there is no display, no OpenGL ES 3 or no place for the data.
    explicit DesktopRuntime(const DesktopOptions& options);
    ~DesktopRuntime();

    /// For extensions that keep their state on the device. It is a file of its own, apart from the game's storage.
    Storage& storage();
    Random& random();

    Runtime with(NativeExtensions& extensions);

    /// Runs frames until the application exits, the window is closed or the process is asked to terminate.
    void run();

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

}
