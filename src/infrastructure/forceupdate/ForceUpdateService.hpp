#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/forceupdate/VersionComparator.hpp"

namespace reelhaven {

class OrvaneMessageDispatcher;

/// Decides whether this client is too old to play, and announces a forced or a recommended update.
class ForceUpdateService final : public engine::Service {
public:
    ForceUpdateService(OrvaneMessageDispatcher& dispatcher, ConfigurationService& configuration)
        : _dispatcher(dispatcher)
        , _comparator(configuration)
    {
    }

    bool isForceUpgradeRequired(std::string_view clientVersion) const;

private:
    OrvaneMessageDispatcher& _dispatcher;
    VersionComparator _comparator;
};

}
