/*
 * Adds the game's own singletons to a container that the caller supplies and keeps, then hands the
 * same container back so that calls can be chained. All but the last are created lazily, so
 * registering them does not yet require what they depend on.
 */
#include "engine/container/Wiring.hpp"
#include "gamemodule/RHClient.hpp"
#include "gamemodule/components/RHComponentFactory.hpp"
#include "gamemodule/services/ReelhavenMediator.hpp"
#include "gamemodule/services/ReelhavenServerSender.hpp"
#include "gamemodule/services/ReelhavenService.hpp"
#include "games/slots/controlpanel/BetRangeService.hpp"
#include "games/trellion/mediators/BuddyMediator.hpp"
#include "games/trellion/mediators/BuddyService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using engine::addSingleton;
using engine::Creation;

// Handlers of one message run in the order of these lines, so each keeps its numbered place.
engine::Container& RHClient::addGameSpecificConfig(engine::Container& builder)
{
    // clang-format off
    addSingleton<ReelhavenService>(builder, Creation::Lazy); // 1
    addSingleton<ReelhavenServerSender, IServerSender>(builder, Creation::Lazy); // 2
    // The extra argument registers the factory under its ID, which tells it apart from other
    // component factories.
    addSingleton<RHComponentFactory, IComponentFactory>(builder, Creation::Lazy, RHComponentFactory::ID); // 3
    addSingleton<ReelhavenMediator>(builder, Creation::Lazy); // 4
    addSingleton<BetRangeService>(builder, Creation::Lazy); // 5
    addSingleton<BuddyService>(builder, Creation::Lazy); // 6
    addSingleton<BuddyMediator>(builder, Creation::Lazy); // 7
    // Deliberately without Creation::Lazy: RHClient and RHGameRoot reach the container, bus and
    // dispatcher through static functions of Services, not by requesting an instance that would
    // trigger its creation.
    addSingleton<Services>(builder); // 8
    // clang-format on
    return builder;
}

}
