/*
 * Hands the runtime's parts to a container one by one.
 */
#include "engine/runtime/Runtime.hpp"

#include "engine/container/Container.hpp"

namespace engine {

void Runtime::provideTo(Container& container) const
{
    // The comma fold makes one call per part, left to right, each with its own static type.
    const auto provide = [&](auto&... parts) { (container.provide(parts), ...); };
    provide(lifeCycle, keyboard, facts, random, storage, package, http, gpu, audio, pictures, systemFont, urlOpener,
            logOutputs, extensions);
}

}
