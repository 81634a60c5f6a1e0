#pragma once

#include "engine/desktop/DesktopRuntime.hpp"

#include <variant>

namespace reelhaven {

struct CommandLine {
    std::string configurationFile;
    std::string dataDirectory;
    std::optional<engine::PictureSize> windowSize;

    /// The options with their defaults filled in. After printing the help or a complaint it gives an exit status.
    static std::variant<CommandLine, int> parse(int count, char** arguments);
};

}
