#pragma once

#include <string>

namespace reelhaven::LoggingConfigurator {

/// Applies the configured root level and log viewer. A blank level means WARN and a blank host no viewer; a text that
/// names no level throws.
void configureLogging(const std::string& level, const std::string& viewerHost);

}
