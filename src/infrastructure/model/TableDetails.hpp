/*
 * Groups the text values that describe a table; every field starts empty.
 */
#pragma once

#include <string>

namespace reelhaven {

struct TableDetails {
    std::string gameType;
    std::string tableId;
    std::string tableVariation;
    std::string journeyId;
    std::string gameSwf;
    std::string countDown;
    std::string tournamentId;
};

}
