#pragma once

#include "infrastructure/model/Enums.hpp"

namespace engine {
class Container;
}

namespace reelhaven {

/// Registers the shell's singletons. The container must also be given the runtime's parts before it is built.
void addShellRegistrations(engine::Container& container, PlatformEnum platform);

}
