/*
 * Asks the comparator what a client version calls for, announces a forced or recommended update,
 * and tells the caller whether it is forced.
 */
#include "infrastructure/forceupdate/ForceUpdateService.hpp"

#include "infrastructure/forceupdate/ClientUpgradeMessage.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"

namespace reelhaven {

// More than a query: each call that finds an update dispatches its message again, and false can
// still mean that a recommended update was announced.
bool ForceUpdateService::isForceUpgradeRequired(std::string_view clientVersion) const
{
    using enum VersionComparator::Action;
    const VersionComparator::Action action = _comparator.upgradeAction(clientVersion);
    if (action == VERSION_UPDATE_FORCED) {
        _dispatcher.dispatch(ClientUpgradeMessage{ClientUpgradeMessage::UPDATE_FORCED});
    } else if (action == VERSION_UPDATE_RECOMMENDED) {
        _dispatcher.dispatch(ClientUpgradeMessage{ClientUpgradeMessage::UPDATE_RECOMMENDED});
    }
    return action == VERSION_UPDATE_FORCED;
}

}
