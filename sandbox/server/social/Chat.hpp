#pragma once

#include "sandbox/server/Module.hpp"
#include "sandbox/server/http/Request.hpp"

namespace sandbox {

struct Player;

/// Each table has a chat channel for those who sit at it.
class Chat final : public Module {
public:
    explicit Chat(Server& server);

    /// Everybody at the player's table hears it, the player too.
    void say(const Player& player, const std::string& text);

private:
    Reply runCommand(const Player& player, const Request& request);
    void pushChannel(const Player& player);
    std::vector<const Player*> companyOf(const Player& player) const;
};

}
