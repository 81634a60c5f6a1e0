#pragma once

#include "sandbox/server/Module.hpp"

namespace sandbox {

/// The requests that every client makes in passing: its language, its push token, its error reports and
/// the promotion poll.
class Housekeeping final : public Module {
public:
    explicit Housekeeping(Server& server);
};

}
