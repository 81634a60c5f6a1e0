#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// Covers the stage to say that the game cannot run. It needs no packaged picture.
class DamagedInstallationNotice final : public engine::Sprite {
public:
    static constexpr const char* TITLE = "Unable to load";
    static constexpr const char* ADVICE = "Some of the game's files are missing or damaged. Please install it again.";

    explicit DamagedInstallationNotice(const std::string& detail);
};

}
