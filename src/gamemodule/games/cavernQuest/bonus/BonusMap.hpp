#pragma once

#include "engine/core/Clock.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"

#include <array>

namespace reelhaven {

class AnimatedNumber;

/// The parchment that shows the way to each round of the quest, and at the end what the player has won. Its origin is
/// its centre.
class BonusMap final : public engine::Sprite {
public:
    static constexpr std::size_t DESTINATION_COUNT = 3;

    /// Throws an OrvaneError unless the order begins with three known round types.
    explicit BonusMap(const std::vector<std::string>& bonusRoundsOrder);

    /// Does nothing for a round whose predecessors were never shown, or which the map does not have.
    void showNextDestination(std::size_t currentRoundNumber, bool playerIsObserver);

    /// An empty text leaves its line out.
    void showResults(const std::string& bonusBank, const std::string& multiplier, const std::string& total);

    /// The bonus bank and the multiplier of newer properties, on the lines that the results show.
    void followResults(const std::string& bonusBank, const std::string& multiplier);

    void show();
    void hide(engine::Seconds delay = {});

private:
    struct ResultLine {
        std::shared_ptr<AnimatedNumber> number;
        std::string text;
        bool shown = false;
    };

    struct Destination {
        std::string iconBase;
        engine::ImagePtr icon;
    };

    void drawRouteTo(std::size_t destination);
    void reveal(std::size_t destination);

    std::array<Destination, DESTINATION_COUNT> _destinations;
    engine::ImagePtr _subTitle;
    engine::SpritePtr _routeDots;
    std::size_t _bonusGameRevealed = 0;
    bool _playerIsObserver = false;

    /// The bonus bank, the multiplier and the total, once the results are shown.
    std::array<ResultLine, 3> _resultLines;

    /// The dots and the pulse.
    engine::ChildLifetime _route{lifetime()};
    engine::ChildLifetime _slides{lifetime()};
};

}
