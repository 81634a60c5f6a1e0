#pragma once

#include "engine/core/Random.hpp"
#include "sandbox/server/tables/Table.hpp"

namespace sandbox {

/// One game at a table: the race for scatter symbols, the contest for the places in the bonus, and the bonus. Each
/// machine has its own; the pauses are those that a client needs to stage each step.
class Show : public engine::Owner {
public:
    enum class Stage {
        Race,
        /// Clients announce the end of the race. Whoever qualifies now gets the place when the announcement is over.
        Interval,
        Contest,
        Bonus,
    };

    static std::shared_ptr<Show> create(Table& table);

    Stage stage() const { return _stage; }
    bool inBonus() const { return _stage == Stage::Bonus; }
    bool housePlays() const { return _stage == Stage::Race || _stage == Stage::Contest; }
    bool hasBonusPlayers() const { return !_bonusPlayers.empty(); }

    /// What a bet that arrives now is judged on.
    const Strips& strips() const;
    double bankShare() const;

    virtual void beforeSettlement(Seat&) {}
    void afterSpin(Seat& seat);
    virtual void pick(const Seat&, double /*option*/) {}

    /// Calls off whatever is still to come.
    virtual void end() { lifetime().end(); }

    static double toCents(double chips);

    /// House players play for nothing.
    static void credit(Player& player, double chips);

protected:
    /// The longest that a client holds a change back because its reels are spinning.
    static constexpr engine::Seconds HOLD = 5s;

    /// Somebody with a part in the bonus, who is paid even after leaving the table.
    struct BonusPlayer {
        int seat;
        Player* player;
        double bank = 0;
        std::vector<int> picks;
    };

    explicit Show(Table& table);

    /// Announces the end of the race, and returns how long that takes.
    virtual engine::Seconds unlock(Seat& winner);

    /// The seat has landed enough scatter symbols in one spin, and is not yet a bonus player.
    virtual void qualify(Seat& seat) = 0;

    /// Seats one more at the wheel. The first is the star, and starts the clock at whose end `closeRace` runs.
    void seatAtWheel(Seat& seat, std::size_t places, std::function<void()> closeRace);

    void addBonusPlayer(Seat& seat);
    BonusPlayer* bonusPlayerAt(int seat);

    /// Whether the player no longer sits where the show placed them, and so hears of none of its changes.
    bool hasLeft(const BonusPlayer& player);

    /// Credits a bonus player's win. One who has left is told the new balance at once, as for chips from elsewhere.
    void pay(const BonusPlayer& player, double chips);

    /// Stops the betting and moves the bonus players' banks into the bonus.
    void beginBonus();

    /// Runs a step after a pause and sends what it has announced.
    engine::Handle later(engine::Seconds pause, std::function<void()> step);
    void startNextGameAfter(engine::Seconds pause);

    /// One of the items, each as often as its weight says.
    template <typename Item>
    const Item& draw(const std::vector<Item>& items)
    {
        int total = 0;
        for (const Item& item : items) {
            total += item.weight;
        }
        auto drawn = items.begin();
        for (auto lot = static_cast<int>(_random.below(total)); lot >= drawn->weight; ++drawn) {
            lot -= drawn->weight;
        }
        return *drawn;
    }

    Table& table() const { return _table; }
    const Machine& machine() const { return _table.machine(); }
    ChangeFeed& feed() const { return _table.feed(); }
    engine::Random& random() const { return _random; }

    /// The star player comes first.
    std::vector<BonusPlayer>& bonusPlayers() { return _bonusPlayers; }

private:
    void offerPlace(Seat& seat);

    Table& _table;
    engine::Random& _random;
    Stage _stage = Stage::Race;
    engine::Seconds _unlockTime{};
    std::vector<std::pair<Seat*, Player*>> _earlyQualifiers;
    std::vector<BonusPlayer> _bonusPlayers;
};

}
