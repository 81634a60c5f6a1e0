#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/game/Change.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/game/IGameStatusService.hpp"

#include <optional>
#include <span>

namespace reelhaven {

class OrvaneMessageDispatcher;

/// Hands the table's changes to the game in order and each one once, although documents repeat them, and although a
/// damaged document can claim an increment that the server never reached.
class GameStatusService final : public engine::Service, public IGameStatusService {
public:
    explicit GameStatusService(OrvaneMessageDispatcher& dispatcher);

    static void wire(engine::Wiring<GameStatusService>& wiring);

    void gameStatusChangesMessageHandler(const GameStatusChangesMessage& message) override;
    std::int32_t lastProcessedIncrement() const override { return _lastIncrement; }

private:
    static constexpr int NOTHING_YET = -1;

    void reset();
    void noteTable(const engine::OptionalText& tableId);
    bool goesOnBehind(const GameStatusChangesMessage& message) const;
    void goOnBelowDamage(const GameStatusChangesMessage& message);
    void noteGiven(double increment);
    bool wasGiven(double increment) const;
    /// A change with a number that the game has not been given.
    bool isNew(const Change& change) const;
    bool bringsNew(std::span<const Change> changes) const;
    /// Hands over those of the changes that the game has not been given; false if it refused one.
    bool handOver(const GameStatusChangesMessage& message, std::span<const Change> changes);
    std::span<const Change> unprocessedOf(std::span<const Change> changes) const;
    void announceTimeout(const Change& first) const;
    bool wasHandedOverUnbacked(const Change& change) const;
    void onUnreadable() { _refused = _handingOver; }

    OrvaneMessageDispatcher& _dispatcher;
    std::int32_t _lastIncrement = NOTHING_YET;

    /// The newest change that the game has been given, of those not newer than their own document. Unlike the
    /// document's increment, which one damaged line can set to anything, it shows what the server has really said.
    double _lastHandedOver = NOTHING_YET;

    /// The increments of the newest changes that the game has been given, backed or not, in order.
    std::vector<double> _given;

    /// The changes that the game has been given although their document did not reach them. Neither they nor the
    /// increment held can tell where the table stands, so a later document may bring them again, and then they are
    /// passed over. They are kept until a document backs them.
    std::vector<Change> _unbacked;
    double _lastTableId = NOTHING_YET;

    /// The last document behind what the game has been given that brought a change it had not had. A repeat comes now
    /// and then, and brings none; a later document behind that brings one as well shows instead that a change the game
    /// was given was damaged far ahead, and would hide every later one. Then this one is handed over first.
    std::optional<GameStatusChangesMessage> _behind;

    /// A change is being handed over, and the game has said that it cannot read it.
    bool _handingOver = false;
    bool _refused = false;
};

}
