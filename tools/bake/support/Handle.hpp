#pragma once

#include <memory>

namespace bake {

template <auto RELEASE>
struct Releaser {
    void operator()(auto* object) const { RELEASE(object); }
};

/// Owns an object of a C library, which `RELEASE` gives back.
template <typename Object, auto RELEASE>
using Handle = std::unique_ptr<Object, Releaser<RELEASE>>;

}
