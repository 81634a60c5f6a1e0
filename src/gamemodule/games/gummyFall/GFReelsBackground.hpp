#pragma once

#include "engine/display/Sprite.hpp"

namespace reelhaven {

struct IGameConfig;

/// The shop around the window of Gummy Fall, whose middle is its origin. The candies have no mask: it is this awning
/// and this counter that hide them on their way in and out.
class GFReelsBackground final : public engine::Sprite {
public:
    explicit GFReelsBackground(const IGameConfig& config);

private:
    void addCounter(const IGameConfig& config);
    void addBands();
    void addAwning();
    void addDividers();
    void addLinesLabel();

    engine::Rectangle _window;
};

}
