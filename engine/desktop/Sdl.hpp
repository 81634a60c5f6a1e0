#pragma once

#include "engine/core/Error.hpp"
#include "engine/desktop/Owned.hpp"

#include <SDL.h>

#include <string_view>

namespace engine {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// What failed, followed by SDL's reason.
Error sdlError(std::string_view failure);

/// Keeps one of SDL's subsystems running. Throws an Error if it cannot start.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, std::string_view name);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 _flag;
};

}
