#include "sandbox/server/tables/Tables.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "sandbox/server/Server.hpp"
#include "sandbox/server/accounts/Configuration.hpp"

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::size_t FIRST_TABLE_ID = 101;

/// Long enough for a client to get through all its attempts to reconnect.
constexpr engine::Seconds SEAT_KEPT_FOR = 90s;

Reply locateError(std::string_view error)
{
    return jsonReply(engine::Json::object({{"error", error}}));
}

}

Tables::Tables(Server& server)
    : Module(server)
{
    for (const Machine& machine : Machine::all()) {
        tableFor(machine.family);
    }
    server.routes().add("POST api/1.0/table/locate", [this](const Request& request) { return locate(request); });
    server.routes().add("POST api/1.0/game/send-command",
                        [this](const Request& request) { return runCommands(request); });

    const auto onSubscriptionChange = [this](const PushItem& item) {
        Player* player = this->server().players().find(item.playerId);
        if (Table* table = find(item.tableId.value_or("")); table && player) {
            watchConnection(*player, *table);
        }
    };
    server.push().subscribed.connect(lifetime(), onSubscriptionChange);
    server.push().unsubscribed.connect(lifetime(), onSubscriptionChange);
}

Table& Tables::tableFor(Family family)
{
    for (Table& table : _tables) {
        if (table.machine().family == family && table.hasFreeSeat()) {
            return table;
        }
    }
    const std::size_t number = _tables.size();
    Table& table = _tables.emplace_back(server(), std::to_string(FIRST_TABLE_ID + number), Machine::of(family));
    const std::vector<Player*> house = server().players().housePlayers();
    for (std::size_t i = 0; i < std::min(HOUSE_PLAYERS_PER_TABLE, house.size()); ++i) {
        table.join(*house[(number * HOUSE_PLAYERS_PER_TABLE + i) % house.size()]);
    }
    return table;
}

Table* Tables::find(std::string_view tableId)
{
    const auto found = std::ranges::find(_tables, tableId, &Table::id);
    return found == _tables.end() ? nullptr : &*found;
}

Table* Tables::tableOf(const Player& player)
{
    return player.location ? find(player.location->tableId) : nullptr;
}

Reply Tables::locate(const Request& request)
{
    Player* player = server().players().findBySession(Server::sessionKeyOf(request));
    if (!player) {
        return locateError("NO_LOBBY_SESSION");
    }
    const auto& configuration = server().module<Configuration>();
    if (configuration.isDisabled()) {
        return locateError("GAME_DISABLED");
    }
    const auto machine = std::ranges::find(Machine::all(), request.text("variationName"), &Machine::variation);
    if (machine == Machine::all().end()) {
        return locateError("UNKNOWN_VARIATION");
    }
    expectHeldUpLeaves(*player);
    leaveOtherTables(*player, nullptr);
    return jsonReply(engine::Json::object({{"tableId", tableFor(machine->family).id()},
                                           {"maintenanceStartsAtMillis", configuration.maintenanceStartsAtMillis()}}));
}

Reply Tables::runCommands(const Request& request)
{
    Player* player = server().players().findBySession(Server::sessionKeyOf(request));
    if (!player) {
        return textReply("_NO_SESSION");
    }
    // Any further line is an acknowledgement, which may well be that of another table.
    const std::string command = request.body.substr(0, request.body.find('\n'));
    return textReply(runCommand(*player, engine::split(command, "|")) ? "OK" : "EPIC_FAIL");
}

bool Tables::runCommand(Player& player, const std::vector<std::string>& words)
{
    Table* table = find(words.front());
    if (!table || words.size() < 3) {
        return false;
    }
    const auto argument = [&](std::size_t index) {
        return 3 + index < words.size() ? engine::textToNumber(words[3 + index]) : engine::NOT_A_NUMBER;
    };

    const std::string& command = words[2];
    if (command == "InitialGetStatus") {
        leaveOtherTables(player, table);
        table->sendInitialStatus(player);
    } else if (command == "Join") {
        leaveOtherTables(player, table);
        table->join(player);
    } else if (command == "Bet") {
        table->bet(player, argument(0), argument(1));
    } else if (command == "SelectLuckyPosition") {
        table->pick(player, argument(0));
    } else if (command == "ObserverGetStatus") {
        table->feed().resend(player, argument(0));
    } else if (command == "Leave") {
        // A Leave for a visit that has ended already must not end the one that has begun since.
        if (!_heldUpLeaves.erase({player.id, table->id()})) {
            table->leave(player);
        }
    } else {
        return false;
    }
    return true;
}

void Tables::expectHeldUpLeaves(const Player& player)
{
    // The client sends its Leave before it asks for a table, so a Leave is still on its way from wherever the player
    // still sits or watches. A Leave names no more than the table, so it is told from one of a later visit by its
    // order.
    for (Table& table : _tables) {
        if (table.seatOf(player) || table.feed().watches(player)) {
            _heldUpLeaves.emplace(player.id, table.id());
        }
    }
}

void Tables::leaveOtherTables(Player& player, const Table* kept)
{
    for (Table& table : _tables) {
        if (&table == kept) {
            continue;
        }
        if (table.seatOf(player)) {
            // A player who still sits here was sent on by a request that the network held up, such as a Leave. A
            // client still at this table hears of it as a kick.
            table.kick(player);
        } else {
            table.leave(player);
        }
    }
}

void Tables::watchConnection(Player& player, Table& table)
{
    const PushItem item{player.id, table.id()};
    engine::Handle& absence = _absences[item.name()];
    absence.cancel();
    if (server().push().isSubscribed(item)) {
        table.feed().flush();
    } else {
        absence = after(lifetime(), SEAT_KEPT_FOR, [&player, &table] { table.leave(player); });
    }
}

}
