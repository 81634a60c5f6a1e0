#pragma once

#include "engine/container/Service.hpp"

namespace reelhaven {

/// The mobile builds draw no overlay of their own, so their mediator has nothing to do.
class MobileOverlayMediator final : public engine::Service {};

}
