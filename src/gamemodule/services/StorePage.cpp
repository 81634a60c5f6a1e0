/*
 * Chooses a store address from the deployment settings by platform and hands it to the engine's
 * URL opener. The rating entry point goes through the same opening path, but first checks that the
 * platform is mobile.
 */
#include "gamemodule/services/StorePage.hpp"

#include "engine/runtime/System.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven::StorePage {
namespace {

const std::string& urlOf(const GlobalVars& globalVars)
{
    switch (globalVars.platform()) {
    case PlatformEnum::AMAZON:
        return globalVars.deployment().amazonStoreUrl;
    case PlatformEnum::IOS:
        return globalVars.deployment().appStoreUrl;
    default:
        return globalVars.deployment().googlePlayUrl;
    }
}

}

void open()
{
    Services::context().get<engine::UrlOpener>().open(urlOf(Services::globalVars()));
}

void openForRating()
{
    if (isMobile(Services::globalVars().platform())) {
        open();
    }
}

}
