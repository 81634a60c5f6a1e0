#include "infrastructure/social/AskAgain.hpp"

#include "engine/core/Loop.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"

namespace reelhaven {

engine::Handle askAgainLater(engine::Lifetime& owner, std::function<void()> ask)
{
    if (Services::sessionService().sessionLost()) {
        return {};
    }
    return engine::after(owner, SOCIAL_RETRY_INTERVAL, std::move(ask));
}

}
