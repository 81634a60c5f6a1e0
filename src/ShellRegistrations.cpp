#include "ShellRegistrations.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/events/ApplicationStatusPublisher.hpp"
#include "infrastructure/logging/OrvaneLogContext.hpp"
#include "infrastructure/logging/OrvaneRemoteLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/monitoring/MonitorService.hpp"
#include "infrastructure/network/NetworkMonitor.hpp"
#include "infrastructure/util/Counter.hpp"
#include "infrastructure/util/OrvaneJson.hpp"
#include "infrastructure/util/TimeService.hpp"
#include "native/NativeTrackingService.hpp"

namespace reelhaven {

using engine::addSingleton;

// Handlers of one message run in the order of these lines, so each keeps its numbered place.
void addShellRegistrations(engine::Container& container, [[maybe_unused]] PlatformEnum platform)
{
    // clang-format off
    addSingleton<OrvaneMessageDispatcher>(container); // 2
    addSingleton<RuntimeJson, OrvaneJson>(container); // 3
    addSingleton<ConfigurationService, ILogContextContributor>(container); // 5
    addSingleton<TimeService>(container); // 6
    addSingleton<NativeTrackingService, TrackingService>(container); // 7
    addSingleton<MonitorService>(container); // 8
    addSingleton<ManagedPromiseFactory>(container); // 9
    addSingleton<Counter>(container); // 31
    addSingleton<OrvaneLogContext>(container); // 38
    addSingleton<OrvaneRemoteLogger>(container); // 39
    addSingleton<NetworkMonitor, ConnectivityService>(container); // 47
    addSingleton<ApplicationStatusPublisher>(container); // 63
    addSingleton<GlobalVars>(container); // 89
    // clang-format on
}

}
