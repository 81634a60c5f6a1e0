#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Json.hpp"

#include <deque>
#include <functional>
#include <map>

namespace sandbox {

class PushServer;
struct Player;

/// A table's numbered changes, and the status documents that carry them to those who watch.
class ChangeFeed {
public:
    /// A change's type, then its details.
    using Fields = engine::Json::Array;

    ChangeFeed(PushServer& push, std::string tableId, std::function<bool(const Player&)> isSeated);

    /// For everybody who watches now.
    void announce(const Fields& change);

    /// For them, and for whoever comes before the next game starts.
    void announceShowStep(const Fields& change);

    /// For one player, since the change names no seat.
    void tell(const Player& player, const Fields& change);

    /// Announces "GameStarted" and forgets the show so far.
    void startGame();

    void setTimeout(std::string type, engine::Seconds length);
    void clearTimeout() { _timeout.reset(); }

    /// Sends every watcher one document with the changes that they have not been sent.
    void flush();

    /// Makes the player a watcher and sends the table as it stands.
    void sendInitialStatus(const Player& player, const engine::Json& properties, const Fields& players);
    void resend(const Player& player, double afterIncrement);
    void sendError(const Player& player, std::string_view text);

    void removeWatcher(const Player& player);
    bool hasWatchers() const { return !_watchers.empty(); }
    bool watches(const Player& player) const;

private:
    struct Change {
        std::uint32_t increment;
        std::string line;

        /// Null if it is for everybody.
        const Player* addressee;
    };

    struct Watcher {
        const Player* player;
        std::uint32_t sentUpTo;
    };

    struct Timeout {
        std::string type;
        engine::Seconds length;
        engine::Seconds end;
    };

    const Change& record(const Fields& change, const Player* addressee);
    std::vector<std::string> linesAfter(double increment, const Player& player) const;
    engine::Json document(const Player& player, const std::vector<std::string>& lines) const;
    void send(const Player& player, const std::string& contentType, std::string_view body);

    PushServer& _push;
    std::string _tableId;
    std::function<bool(const Player&)> _isSeated;
    std::deque<Change> _recent;

    /// This game's "GameStarted" and the steps of its show.
    std::vector<Change> _game;
    std::map<std::string, Watcher> _watchers;
    std::optional<Timeout> _timeout;
    std::uint32_t _increment = 0;
    int _gameNumber = 0;
};

}
