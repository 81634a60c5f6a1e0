#pragma once

#include "engine/core/Promise.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

namespace reelhaven {

/// The failure handler of an invitation request. Its error does not keep the cause.
template <typename T>
auto failInvitation(engine::Deferred<T> result, OrvaneLogger logger, int code, const char* message)
{
    return [=](const engine::ErrorPtr&) {
        const engine::ErrorPtr error = makeError(code, message);
        logger.error(message, error);
        result.reject(error);
    };
}

}
