#pragma once

#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

struct Player;

/// What players can learn of themselves and of each other, and the change of a name.
class Profiles final : public Module {
public:
    explicit Profiles(Server& server);

    /// The player's id and the details that the comma-separated words ask for, such as "name,level".
    engine::Json detailsOf(const Player& player, std::string_view words) const;

    /// Not blank, not too long, and free of the characters that separate the fields of a table's status.
    static bool isValidName(std::string_view name);

private:
    std::vector<const Player*> playersAskedFor(const Request& request) const;
    Reply details(const Request& request) const;
    Reply legacyDetails(const Request& request) const;
    Reply buddyNames(const Player& player) const;
};

}
