#pragma once

#include "engine/display/Sprite.hpp"

#include <string_view>

namespace reelhaven {

/// A bubble that hangs from the bonus bank for a few seconds and then disposes itself.
class BonusBankTooltip final : public engine::Sprite {
public:
    explicit BonusBankTooltip(std::string_view text);
};

}
