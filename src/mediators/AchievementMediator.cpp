/*
 * Listens for news events and passes on those that announce a known achievement. An event goes
 * through three tests, its type, its image and the platform, before the matching store id reaches
 * the publisher. A second message opens the store's overlay.
 */
#include "mediators/AchievementMediator.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/community/NewsItem.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "native/AmazonAchievementPublisher.hpp"

#include <algorithm>
#include <array>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("AchievementMediator");

struct Achievement {
    std::string_view image;
    const char* storeId;
};

// The server's image name is the lookup key; news whose image has no row here is dropped.
constexpr std::array ACHIEVEMENTS{
    Achievement{"SLOTS_UNLOCK_BONUS_10", "amazon_rh_fivek"},
    Achievement{"SLOTS_WIN_100", "amazon_rh_twentyk"},
    Achievement{"SLOTS_WIN_5_IN_A_ROW", "amazon_rh_fiftyk"},
    Achievement{"SLOTS_WIN_WITH_5_MATCHING_SYMBOLS", "amazon_rh_hundredk"},
    Achievement{"SLOTS_WIN_3_LINES", "amazon_rh_halfmil"},
};

}

void AchievementMediator::wire(engine::Wiring<AchievementMediator>& wiring)
{
    wiring.on(&AchievementMediator::onNewsEvent);
    // The handler takes no argument, so the message type must be named here.
    wiring.on<OpenAmazonGameCircle>(&AchievementMediator::onOpenGameCircle);
}

void AchievementMediator::onNewsEvent(const NewsEventMessage& message)
{
    const NewsItem item = NewsItem::fromObject(message.data);
    if (item.type != NewsItem::NEWS_ITEM_TYPE_ACHIEVEMENT) {
        return;
    }
    LOG.debug("Achievement unlocked: " + message.data.dump());
    // A missing image becomes empty text, which no row holds. SLOTS_WIN_100 finds the second row
    // and so amazon_rh_twentyk.
    const auto achievement = std::ranges::find(ACHIEVEMENTS, item.image.value_or(""), &Achievement::image);
    if (achievement == ACHIEVEMENTS.end()) {
        return;
    }
    LOG.debug("Achievement message received");
    if (valueOf<PlatformEnum>(_configuration.platform()) == PlatformEnum::AMAZON) {
        _publisher.publish(achievement->storeId);
    }
}

void AchievementMediator::onOpenGameCircle()
{
    _publisher.showAchievements();
}

}
