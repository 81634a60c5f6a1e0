#pragma once

#include "engine/core/Lifetime.hpp"

namespace sandbox {

class Server;

/// One area of the sandbox, such as accounts or tables. Its constructor takes the server, adds its routes and connects
/// to the signals that it needs.
class Module : public engine::Owner {
protected:
    explicit Module(Server& server)
        : _server(server)
    {
    }

    Server& server() const { return _server; }

private:
    Server& _server;
};

/// Adds every module of the sandbox.
void addModules(Server& server);

}
