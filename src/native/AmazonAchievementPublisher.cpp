/*
 * Logs each request and hands it to the native context, which does the actual call.
 */
#include "native/AmazonAchievementPublisher.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "native/OrvaneNativeContext.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("AmazonAchievementPublisher");

}

void AmazonAchievementPublisher::publish(const std::string& achievementId)
{
    // Logged beforehand, so the line shows an attempt and not a success.
    LOG.info("Publishing achievement to Amazon Game Circle");
    _context.publishAchievement(achievementId);
}

void AmazonAchievementPublisher::showAchievements()
{
    LOG.info("Opening Amazon Achievements Overlay");
    _context.displayAmazonAchievementsOverlay();
}

}
