#pragma once

#include "engine/container/Service.hpp"

#include <string>

namespace reelhaven {

class OrvaneNativeContext;

/// The two calls of the Amazon store's game service.
class AmazonAchievementPublisher final : public engine::Service {
public:
    explicit AmazonAchievementPublisher(OrvaneNativeContext& context)
        : _context(context)
    {
    }

    void publish(const std::string& achievementId);
    void showAchievements();

private:
    OrvaneNativeContext& _context;
};

}
