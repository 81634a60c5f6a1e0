#pragma once

#include <memory>

namespace engine {

template <auto RELEASE>
struct Releaser {
    void operator()(auto* object) const { RELEASE(object); }
};

/// An object of a C library, with the function that frees it: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <typename T, auto RELEASE>
using Owned = std::unique_ptr<T, Releaser<RELEASE>>;

}
