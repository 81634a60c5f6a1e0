#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// A ring of dots that turns about the indicator's position.
class RHLoadingIndicator final : public engine::Sprite {
public:
    RHLoadingIndicator();
};

}
