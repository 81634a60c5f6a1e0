/*
 * Sets the root log level first, then switches on the remote viewer if a host is given.
 */
#include "logging/LoggingConfigurator.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/util/StringUtils.hpp"

namespace reelhaven::LoggingConfigurator {

void configureLogging(const std::string& level, const std::string& viewerHost)
{
    // A throw from parseLogLevel leaves here before the viewer is touched.
    OrvaneLogger::setRootLogLevel(StringUtils::isNullOrEmpty(level) ? engine::LogLevel::Warn
                                                                    : OrvaneLogger::parseLogLevel(level));
    if (!StringUtils::isNullOrEmpty(viewerHost)) {
        OrvaneLogger::enableSosLogging(viewerHost);
    }
}

}
