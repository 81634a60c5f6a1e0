#pragma once

#include "engine/core/Lifetime.hpp"
#include "sandbox/server/tables/ChangeFeed.hpp"
#include "sandbox/server/tables/Spin.hpp"

namespace sandbox {

class Server;
class Show;

struct Seat {
    int number = 0;
    Player* player = nullptr;
    int scatters = 0;
    double bank = 0;

    /// A seat that is left during a bonus stays empty until the next game, as the show may still name it.
    bool blocked = false;

    /// Tests put stops here. The seat's next spins take them in order, and random ones after that.
    std::deque<Stops> fixedStops;
    Spin lastSpin;

    /// What the last ball draw with this seat in it paid.
    double lastDrawWin = 0;
};

/// Outcomes that a test has decided. What is left empty is drawn.
struct FixedOutcomes {
    std::optional<std::string> wheelType;
    std::optional<int> wheelStop;
    std::vector<std::string> questRounds;
    std::deque<int> losingOptions;
    std::vector<std::string> balls;
};

/// Eleven seats at one machine. It settles the bets and leaves the game show to a Show, a new one for each game.
class Table final : public engine::Owner {
public:
    static constexpr std::size_t SEAT_COUNT = 11;

    Table(Server& server, std::string id, const Machine& machine);
    ~Table() override;

    const std::string& id() const { return _id; }
    const Machine& machine() const { return _machine; }
    Server& server() const { return _server; }
    ChangeFeed& feed() { return _feed; }
    Show& show() const { return *_show; }
    std::array<Seat, SEAT_COUNT>& seats() { return _seats; }

    /// Null if the player has no seat here.
    Seat* seatOf(const Player& player);
    bool hasFreeSeat() const;

    void sendInitialStatus(const Player& player);
    void join(Player& player);
    void leave(Player& player);
    void kick(Player& player);
    void bet(Player& player, double stake, double lines);
    void pick(Player& player, double option);

    /// Ends the show wherever it stands and starts the next game.
    void startGame();

    /// House players spin while somebody watches, unless a test has stopped them.
    void setHouseSpinning(bool spinning) { _houseSpinning = spinning; }

    /// Stops on the present strips for which the test holds.
    Stops findStops(const std::function<bool(const Spin&)>& test);

    /// Makes the seat's next spin show this many scatter symbols; a house player spins at once.
    void landScatters(Seat& seat, std::size_t count);

    FixedOutcomes fixed;

    /// Tests put changes to the properties here, each a key and the text that it holds instead. Each initial status
    /// that is sent takes the next, and those after them the machine's own properties.
    std::deque<std::pair<std::string, std::string>> propertyChanges;

private:
    void vacate(Player& player, const ChangeFeed::Fields& change);
    void spin(Seat& seat, double stake);
    void collectScatters(Seat& seat, double totalBet);
    void scheduleHouseSpin(Seat& seat);
    Stops randomStops();

    Server& _server;
    std::string _id;
    const Machine& _machine;
    ChangeFeed _feed;
    std::array<Seat, SEAT_COUNT> _seats;
    std::array<engine::Handle, SEAT_COUNT> _houseSpins;
    std::shared_ptr<Show> _show;
    bool _houseSpinning = true;
};

}
