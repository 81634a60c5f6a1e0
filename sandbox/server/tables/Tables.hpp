#pragma once

#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"
#include "sandbox/server/tables/Table.hpp"

#include <list>
#include <set>

namespace sandbox {

/// The slot tables: finding one, and the game commands. Each machine has a table with house players from the start,
/// and gets another when those are full.
class Tables final : public Module {
public:
    static constexpr std::size_t HOUSE_PLAYERS_PER_TABLE = 6;

    explicit Tables(Server& server);

    /// The table at which the next player of this machine is seated.
    Table& tableFor(Family family);

    /// Null if there is none.
    Table* find(std::string_view tableId);
    Table* tableOf(const Player& player);

private:
    Reply locate(const Request& request);
    Reply runCommands(const Request& request);
    bool runCommand(Player& player, const std::vector<std::string>& words);
    void expectHeldUpLeaves(const Player& player);
    void leaveOtherTables(Player& player, const Table* kept);
    void watchConnection(Player& player, Table& table);

    std::list<Table> _tables;
    std::map<std::string, engine::Handle> _absences;

    /// The players and tables of the Leaves that the network holds up, which are to do nothing when they come.
    std::set<std::pair<std::string, std::string>> _heldUpLeaves;
};

}
