/*
 * Turns a fixed table of regulars into players marked as house players. Their ids follow from
 * their places in the table, and Players adds those whose ids are not among the saved players.
 */
#include "sandbox/server/players/HousePlayers.hpp"

#include "sandbox/server/players/Level.hpp"

namespace sandbox {
namespace {

// The 26 rows take the ids 101 to 126, well below 1001, where accounts begin.
constexpr int FIRST_ID = 101;

struct Regular {
    const char* name;
    const char* avatar;
    int level;
    double balance;
};

// Any 13 in a row have different avatars, so that a table can be filled without twins.
constexpr Regular REGULARS[] = {
    {"Rosa", "Female_01", 14, 184'250},    {"Marco", "Male_01", 9, 72'900},         {"Whiskers", "Cat", 21, 412'600},
    {"Priya", "Female_02", 32, 951'400},   {"Bolt", "Robot_01", 6, 38'150},         {"Otis", "Male_02", 17, 226'800},
    {"Bamboo", "Panda", 11, 98'300},       {"Ingrid", "Female_03", 25, 530'050},    {"Biscuit", "Dog", 4, 21'700},
    {"Kenji", "Male_03", 28, 667'200},     {"Waddles", "Penguin", 8, 55'450},       {"Bruno", "Bear", 19, 301'900},
    {"Sprocket", "Robot_02", 13, 143'500}, {"Dolores", "Female_01", 41, 1'820'000}, {"Felix", "Male_01", 3, 16'400},
    {"Mittens", "Cat", 16, 205'750},       {"Amara", "Female_02", 7, 47'600},       {"Gizmo", "Robot_01", 23, 468'100},
    {"Theo", "Male_02", 12, 119'950},      {"Mochi", "Panda", 36, 1'204'300},       {"Lena", "Female_03", 5, 29'850},
    {"Rex", "Dog", 18, 257'000},           {"Mateo", "Male_03", 10, 84'700},        {"Pebble", "Penguin", 27, 612'450},
    {"Honey", "Bear", 15, 172'200},        {"Pixel", "Robot_02", 22, 439'800},
};

}

std::vector<Player> makeHousePlayers()
{
    std::vector<Player> players;
    int id = FIRST_ID;
    // A new row belongs at the end. One put first would take Rosa's 101 and be skipped wherever
    // 101 is already saved, while Pixel would move to 127 and be added a second time.
    for (const Regular& regular : REGULARS) {
        // Each regular starts with no points inside the level: level 14 begins at 2000 * 14 * 13 /
        // 2 = 182'000 experience.
        players.push_back({.id = std::to_string(id++),
                           .name = regular.name,
                           .house = true,
                           .avatar = regular.avatar,
                           .balance = regular.balance,
                           .experience = Level::experienceFor(regular.level)});
    }
    return players;
}

}
