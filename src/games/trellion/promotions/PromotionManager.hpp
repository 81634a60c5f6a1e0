#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Json.hpp"

namespace reelhaven {

class GlobalVars;
class OrvaneMessageDispatcher;

/// Asks the server for a promotion when it is told to, and again at intervals from then on. Never on Amazon.
class PromotionManager final : public engine::Service {
public:
    static constexpr engine::Seconds FIFTEEN_MIN = 15min;

    PromotionManager(GlobalVars& globalVars, OrvaneMessageDispatcher& dispatcher)
        : _globalVars(globalVars)
        , _dispatcher(dispatcher)
    {
    }

    static void wire(engine::Wiring<PromotionManager>& wiring);

private:
    void onCheckPromotions();
    void onPromotionsRequestReceived(const engine::Json& answer);

    GlobalVars& _globalVars;
    OrvaneMessageDispatcher& _dispatcher;
    engine::Handle _nextCheck;
};

}
