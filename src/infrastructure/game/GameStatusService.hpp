#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/game/Change.hpp"
#include "infrastructure/game/IGameStatusService.hpp"

#include <span>

namespace reelhaven {

class OrvaneMessageDispatcher;

/// Hands the table's changes to the game in order and each one once, although documents repeat them.
class GameStatusService final : public engine::Service, public IGameStatusService {
public:
    explicit GameStatusService(OrvaneMessageDispatcher& dispatcher);

    static void wire(engine::Wiring<GameStatusService>& wiring);

    void gameStatusChangesMessageHandler(const GameStatusChangesMessage& message) override;

private:
    static constexpr int NOTHING_YET = -1;

    void reset();
    void noteTable(const engine::OptionalText& tableId);
    std::span<const Change> unprocessedOf(std::span<const Change> changes) const;
    void announceTimeout(const Change& first) const;

    OrvaneMessageDispatcher& _dispatcher;
    std::int32_t _lastIncrement = NOTHING_YET;
    double _lastTableId = NOTHING_YET;
};

}
