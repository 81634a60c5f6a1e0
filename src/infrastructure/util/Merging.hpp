#pragma once

#include "engine/core/Json.hpp"

namespace reelhaven::Merging {

/// The members of both objects, those of the second winning. Nested objects are taken whole.
inline engine::Json merge(const engine::Json& first, const engine::Json& second)
{
    engine::Json merged = first.isObject() ? first : engine::Json::object();
    for (const auto& [key, value] : second.members()) {
        merged.set(key, value);
    }
    return merged;
}

}
