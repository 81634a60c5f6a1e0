/*
 * Keeps a tally that starts at 0, rises by one with each hit and returns to 0 on reset.
 */
#pragma once

#include "engine/container/Service.hpp"

namespace reelhaven {

/// Counts hits.
class Counter final : public engine::Service {
public:
    int count() const { return _count; }
    void hit() { ++_count; }
    void reset() { _count = 0; }

private:
    int _count = 0;
};

}
