#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Promise.hpp"

#include <optional>

namespace reelhaven {

class ManagedPromiseFactory;
class OrvaneWebApi;

struct BonusStatus {
    /// None when the server's countdown made no sense, which a collect's chips do not depend on.
    std::optional<double> milliesToNextBonus = 0;

    /// After a collect, the chips that were just collected. None when they made no sense and no good ones came before:
    /// the countdown does not depend on them, and a collect that has paid shows no amount for them.
    std::optional<double> chipsAvailable = 0;
};

/// Reads and collects the chips that the player is given again after each countdown.
class BonusService final : public engine::Service {
public:
    BonusService(ManagedPromiseFactory& promises, OrvaneWebApi& webApi)
        : _promises(promises)
        , _webApi(webApi)
    {
    }

    engine::Promise<BonusStatus> loadBonusStatus();
    engine::Promise<BonusStatus> collectBonus();

    /// A countdown below 0 is a bonus that is due now, and one that makes no sense is none. Chips that are missing or
    /// make no sense are the last good chips, where there are any, and none otherwise.
    static BonusStatus readStatus(const engine::Json& reply, std::optional<double> lastChips);

private:
    /// A status load is for its countdown, so one without it is refused; a collect is for its chips, and is not.
    enum class Countdown { Required, Optional };

    engine::Promise<BonusStatus> requestStatus(std::string_view path, int failureCode, Countdown countdown);

    ManagedPromiseFactory& _promises;
    OrvaneWebApi& _webApi;
    std::optional<double> _lastChips;
};

}
