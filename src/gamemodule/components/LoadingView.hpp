#pragma once

#include "games/trellion/components/SpriteWithDescriptor.hpp"
#include "games/trellion/general/ILoadingView.hpp"

namespace reelhaven {

/// What the loading screens share: a canvas that is centred on the stage, over a background that fills it.
class LoadingView : public SpriteWithDescriptor, public ILoadingView {
public:
    static constexpr double CANVAS_WIDTH = 1600;
    static constexpr double CENTRE = CANVAS_WIDTH / 2;

protected:
    void setUp() override;
};

}
