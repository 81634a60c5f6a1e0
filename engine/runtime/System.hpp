#pragma once

#include <string>

namespace engine {

/// What the runtime knows of the installed application and of the device.
struct SystemFacts {
    std::string applicationId;
    std::string versionNumber;

    /// The operating system; on iOS the text also names the device's model.
    std::string operatingSystem;

    /// The language of the device's user interface, such as "en".
    std::string language;

    /// A description of the runtime and the device that is meant for servers.
    std::string capabilities;
};

/// Hands links to the device's browser, mail program or store.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Opens http, https, mailto and store links. Any other is refused with a warning.
    void open(const std::string& url);

protected:
    virtual void launch(const std::string& url) = 0;
};

}
