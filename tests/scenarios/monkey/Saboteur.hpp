#pragma once

#include "tests/scenarios/monkey/Garble.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace monkey {

/// Makes trouble between the game and its server, at random moments, for as long as it lives.
class Saboteur final : public engine::Owner {
public:
    /// Intact data may be lost, late or repeated, but what arrives is what the server wrote.
    enum class Data { Intact, Garbled };

    Saboteur(std::uint64_t seed, Data data, sandbox::TestServer& server, sandbox::MemoryTransport& network);

    /// Ends all trouble, whichever move made it: what hangs or is delayed is handled now, so that no late answer can
    /// still come after the saboteur has gone.
    ~Saboteur() override;

private:
    void strikeSoon();

    void failRequests();
    void refuseRequests();
    void delayRequests();
    void hangRequests();
    void loseAnswers();
    void repeatRequests();
    void swallowCommands();
    void dropStream();
    void endStream();
    void muteStream();
    void goOffline();
    void splinterAnswers();
    void repeatPushes();
    void forgetSessions();
    void behave();

    std::string anyPath();
    int aFew();
    std::string filter(const sandbox::Request& request, std::string bytes);
    std::string filterPush(const std::string& line);

    engine::Random _random;
    Garble _garble;
    Data _data;
    sandbox::TestServer& _server;
    sandbox::MemoryTransport& _network;
    int _pushesToRepeat = 0;
};

}
