#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

/// The words that ask for a pick. They fade in, pulse, and leave by themselves after a while.
class RoundPrompt final : public engine::Sprite {
public:
    struct Words {
        /// Of the first line.
        double y = 0;

        /// Picture names.
        std::vector<std::vector<std::string_view>> lines;

        /// Counted through all lines. With none the whole prompt pulses.
        std::vector<std::size_t> pulsing{};
    };

    /// It stands in the middle of a scene of this size.
    RoundPrompt(const Words& words, engine::Point sceneSize);

    /// Slides over the nearer edge of the scene and disposes itself.
    void hide();

private:
    double _sceneHeight;
    bool _leaving = false;
};

/// The arrow that bounces at each option in turn.
class RoundArrow final : public engine::Sprite {
public:
    enum class Style { Above, Below };

    RoundArrow(const std::vector<engine::Point>& points, Style style);

    /// Fades and disposes itself.
    void hide();

private:
    engine::ChildLifetime _bouncing{lifetime()};
};

}
