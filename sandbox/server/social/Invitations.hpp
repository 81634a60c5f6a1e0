#pragma once

#include "sandbox/server/Module.hpp"

namespace sandbox {

/// Judges invitations and sends none.
class Invitations final : public Module {
public:
    explicit Invitations(Server& server);
};

}
