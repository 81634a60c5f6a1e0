#pragma once

#include "engine/display/Sprite.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace testing_support {

/// A scenario for the parts of a table by themselves. The player is logged in, the wheel machines' pictures are loaded,
/// and the screen is empty but for `layer`.
class PartsScenario : public Scenario {
protected:
    void SetUp() override;

    /// The name of the picture that the image at this path shows.
    std::string pictureOf(std::string_view path) const;

    engine::SpritePtr layer;
};

}
