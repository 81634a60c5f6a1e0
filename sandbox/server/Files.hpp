#pragma once

#include "engine/core/Text.hpp"

namespace sandbox {

/// The file's bytes, or none if it cannot be read.
engine::OptionalText readFile(const std::string& path);

/// Replaces the file in one step, so that a crash leaves either the old or the new one. Only its owner may read it.
/// Throws an Error if that fails.
void replaceFile(const std::string& path, std::string_view bytes);

}
