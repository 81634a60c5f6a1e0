#pragma once

#include "engine/container/Service.hpp"

namespace reelhaven {

class AmazonAchievementPublisher;
class ConfigurationService;
struct NewsEventMessage;

/// Asks for the store's overlay of achievements.
struct OpenAmazonGameCircle {};

/// On Amazon, reports the achievements that the server announces to the store's game service.
class AchievementMediator final : public engine::Service {
public:
    AchievementMediator(ConfigurationService& configuration, AmazonAchievementPublisher& publisher)
        : _configuration(configuration)
        , _publisher(publisher)
    {
    }

    static void wire(engine::Wiring<AchievementMediator>& wiring);

private:
    void onNewsEvent(const NewsEventMessage& message);
    void onOpenGameCircle();

    ConfigurationService& _configuration;
    AmazonAchievementPublisher& _publisher;
};

}
