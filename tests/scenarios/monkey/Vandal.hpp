#pragma once

#include "tests/scenarios/monkey/Garble.hpp"
#include "tests/support/scenario/Scenario.hpp"

#include <map>

namespace monkey {

/// Damages what the server tells the game, each answer and each pushed update with the same chance, for as long as it
/// lives. Only the push protocol's own lines are spared: a stream that cannot be read at all is the saboteur's trouble,
/// and its updates are what a reader must survive. Each damage is printed as it is made, so that a run's output tells
/// which value the game was given where.
class Vandal final {
public:
    Vandal(std::uint64_t seed, double share, sandbox::TestServer& server, sandbox::MemoryTransport& network);

    /// Ends the damage, and what it holds up, as the saboteur ends its trouble.
    ~Vandal();

    /// How many damages of each kind, of `DAMAGE_KINDS`, it has made.
    const std::map<std::string_view, int>& kinds() const { return _kinds; }

    /// "312 damages: 60 cut short, ..., 5 a long text (1000000: 2, 1000: 3)", for a run's last words on its damage.
    std::string account() const;

private:
    std::string filter(const sandbox::Request& request, std::string bytes);
    std::string filterPush(const std::string& line);
    std::string damaged(const std::string& where, std::string text);

    engine::Random _random;
    Garble _garble;
    double _share;
    sandbox::TestServer& _server;
    sandbox::MemoryTransport& _network;
    std::map<std::string_view, int> _kinds;
    std::map<std::size_t, int> _longTexts;
    /// The content type of each subscription's last update, since an update leaves it out while it stays the same.
    std::map<std::string, std::string> _contentTypes;
};

}
