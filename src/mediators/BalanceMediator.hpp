#pragma once

#include "engine/container/Service.hpp"

namespace reelhaven {

/// Has a place among the singletons and no behaviour: PlayerService keeps the balance.
class BalanceMediator final : public engine::Service {};

}
