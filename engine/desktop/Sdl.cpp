#include "engine/desktop/Sdl.hpp"

#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
// Once a graphics driver is unloaded, the leak check takes all that its globals pointed to for lost.
extern "C" int dlclose(void*)
{
    return 0;
}

// The sanitizer misjudges the size of a driver's thread-local storage now and then, and crashes while it scans that.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}
#endif

namespace engine {

Error sdlError(std::string_view failure)
{
    return Error(fmt::format("{}: {}", failure, SDL_GetError()));
}

SdlSubsystem::SdlSubsystem(Uint32 flag, std::string_view name)
    : _flag(flag)
{
    if (SDL_InitSubSystem(flag) != 0) {
        throw sdlError(fmt::format("Cannot use the {}", name));
    }
}

SdlSubsystem::~SdlSubsystem()
{
    SDL_QuitSubSystem(_flag);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}
